#include "base/FoldText.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <memory>
#include <unordered_map>

namespace sibylon {
namespace {

// Marks that make a letter of its own in the Cyrillic alphabets rather than an accent: й and ў
// (a breve on и and у) and ї (a diaeresis on і). "ё" stays folded to "е", as readers of Russian
// type it.
bool LetterOfItsOwn(UChar32 base, UChar32 mark) {
  return (mark == 0x306 && (base == 0x438 || base == 0x443)) || (mark == 0x308 && base == 0x456);
}

// A Latin letter that no decomposition takes to a base letter (ł, ø, æ, ß, đ, þ, ...), as ICU's
// Latin-ASCII transliteration writes it; remembered per letter, since the transliterator is slow.
const icu::UnicodeString& LatinInAscii(UChar32 letter) {
  thread_local std::unordered_map<UChar32, icu::UnicodeString> known;
  const auto found = known.find(letter);
  if (found != known.end()) return found->second;
  thread_local std::unique_ptr<icu::Transliterator> to_ascii = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> made(
        icu::Transliterator::createInstance("[:Latin:] Latin-ASCII", UTRANS_FORWARD, status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  icu::UnicodeString text(letter);
  if (to_ascii) to_ascii->transliterate(text);
  text.foldCase(U_FOLD_CASE_DEFAULT);
  return known.emplace(letter, text).first->second;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
  bool ascii = true;
  for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  if (ascii) {
    std::string folded(text);
    for (char& c : folded) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return folded;
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* decompose = icu::Normalizer2::getNFKDInstance(status);
  const icu::Normalizer2* compose = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(text);
  // Compatibility forms to their plain letters (ﬁ, ², full-width letters) and the letters apart
  // from their marks; case folding (ß to ss, final ς to σ) may bring composed letters back, so
  // the text is decomposed once more after it.
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  unicode = decompose->normalize(unicode, status);
  unicode.foldCase(U_FOLD_CASE_DEFAULT);
  unicode = decompose->normalize(unicode, status);
  if (U_FAILURE(status)) return std::string(text);
  icu::UnicodeString plain;
  UChar32 base = 0;
  for (std::int32_t i = 0; i < unicode.length();) {
    const UChar32 c = unicode.char32At(i);
    i += U16_LENGTH(c);
    if (u_charType(c) == U_NON_SPACING_MARK) {
      if (LetterOfItsOwn(base, c)) plain.append(c);
      continue;
    }
    base = c;
    UErrorCode script_status = U_ZERO_ERROR;
    if (c >= 0x80 && u_isalpha(c) && uscript_getScript(c, &script_status) == USCRIPT_LATIN) {
      plain.append(LatinInAscii(c));
    } else {
      plain.append(c);
    }
  }
  plain = compose->normalize(plain, status);
  std::string folded;
  plain.toUTF8String(folded);
  return folded;
}

}  // namespace sibylon
