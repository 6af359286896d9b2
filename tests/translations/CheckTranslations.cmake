# Every interface text has its translation in every language: lupdate reads the sources as
# `update_translations` does, into copies of the .ts files, and no entry may be left unfinished.
# A text added to the sources without its translations, or a .ts file not brought up to date,
# fails here. Arguments: LUPDATE, SOURCE (the source folder), WORK (a scratch folder), LANGUAGES
# (the codes, separated by commas).
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(language IN LISTS LANGUAGES)
  file(COPY "${SOURCE}/translations/sibylon_${language}.ts" DESTINATION "${WORK}")
  list(APPEND copies "${WORK}/sibylon_${language}.ts")
endforeach()
execute_process(
  COMMAND "${LUPDATE}" -locations none -no-obsolete -source-language en
          -tr-function-alias QT_TRANSLATE_NOOP+=USER_TEXT -extensions cpp,h
          "${SOURCE}/src" -ts ${copies}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
# English holds the texts with a number alone, each with its singular and plural.
file(COPY "${SOURCE}/translations/sibylon_en.ts" DESTINATION "${WORK}")
list(APPEND copies "${WORK}/sibylon_en.ts")
execute_process(
  COMMAND "${LUPDATE}" -locations none -no-obsolete -source-language en -target-language en
          -pluralonly -tr-function-alias QT_TRANSLATE_NOOP+=USER_TEXT -extensions cpp,h
          "${SOURCE}/src" -ts "${WORK}/sibylon_en.ts"
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}")
endif()
set(faults "")
foreach(copy IN LISTS copies)
  file(READ "${copy}" text)
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\"" unfinished "${text}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    get_filename_component(name "${copy}" NAME)
    string(APPEND faults "${name}: ${count} texts without a translation:\n")
    foreach(entry IN LISTS unfinished)
      string(REGEX REPLACE "<translation.*" "" entry "${entry}")
      string(APPEND faults "  ${entry}\n")
    endforeach()
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}Run `cmake --build build --target update_translations` and "
                      "translate the new entries of translations/.")
endif()
message(STATUS "every text is translated in: ${LANGUAGES}")
