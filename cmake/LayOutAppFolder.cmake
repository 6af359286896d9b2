# Lays out the AppFolder beside the executable: creates the data folders and copies the shipped
# data in. Files already there are kept, so a rebuild never overwrites what the user changed.
# The content in every language (languages/<code>/) is the program's own, not the user's: it is
# replaced whole, so a rebuild always carries the current translations; languages/en/ is the
# English content of the data folders, against which the program tells a shipped file from the
# user's. An AppFolder whose content is in another language (xfiles/content-language.txt) gets
# what is missing from that language's content.
foreach(folder spreads descriptions database cards titles xfiles)
  file(MAKE_DIRECTORY "${DEST}/${folder}")
endforeach()

set(content "")
if(EXISTS "${DEST}/xfiles/content-language.txt")
  file(STRINGS "${DEST}/xfiles/content-language.txt" record LIMIT_COUNT 1)
  string(STRIP "${record}" record)
  if(record MATCHES "^[a-z][a-z]$" AND IS_DIRECTORY "${SOURCE}/languages/${record}")
    set(content "${record}")
  endif()
endif()

file(GLOB_RECURSE shipped RELATIVE "${SOURCE}" "${SOURCE}/*")
if(content)
  # The language's own spreads, description sets, title set and settings instead of the English.
  list(FILTER shipped EXCLUDE REGEX "^(spreads|descriptions|titles|xfiles)/")
  file(GLOB_RECURSE translated RELATIVE "${SOURCE}/languages/${content}"
       "${SOURCE}/languages/${content}/spreads/*" "${SOURCE}/languages/${content}/descriptions/*"
       "${SOURCE}/languages/${content}/titles/*" "${SOURCE}/languages/${content}/xfiles/*")
  list(APPEND shipped ${translated})
endif()
foreach(relative IN LISTS shipped)
  get_filename_component(name "${relative}" NAME)
  # Only what lies in the data folders; the folder's own README stays in the repository.
  if(name STREQUAL ".gitkeep" OR NOT relative MATCHES "/" OR relative MATCHES "^languages/")
    continue()
  endif()
  set(from "${SOURCE}/${relative}")
  if(content AND EXISTS "${SOURCE}/languages/${content}/${relative}")
    set(from "${SOURCE}/languages/${content}/${relative}")
  endif()
  if(NOT EXISTS "${DEST}/${relative}")
    get_filename_component(folder "${DEST}/${relative}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${from}" "${DEST}/${relative}")
  endif()
endforeach()

file(REMOVE_RECURSE "${DEST}/languages")
if(IS_DIRECTORY "${SOURCE}/languages")
  file(COPY "${SOURCE}/languages" DESTINATION "${DEST}")
endif()
file(MAKE_DIRECTORY "${DEST}/languages/en")
foreach(folder spreads descriptions cards titles xfiles)
  file(COPY "${SOURCE}/${folder}" DESTINATION "${DEST}/languages/en" PATTERN ".gitkeep" EXCLUDE)
endforeach()
