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

// A run of non-ASCII text folded by ICU: compatibility forms to their plain letters (ﬁ, ²,
// full-width letters) and the letters apart from their marks; case folding (ß to ss, final ς to σ)
// may bring composed letters back, so the text is decomposed once more after it.
std::string FoldRun(std::string_view run) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* decompose = icu::Normalizer2::getNFKDInstance(status);
  const icu::Normalizer2* compose = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return std::string(run);
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
      icu::StringPiece(run.data(), static_cast<std::int32_t>(run.size())));
  unicode = decompose->normalize(unicode, status);
  unicode.foldCase(U_FOLD_CASE_DEFAULT);
  unicode = decompose->normalize(unicode, status);
  if (U_FAILURE(status)) return std::string(run);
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

}  // namespace

std::string FoldForSearch(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  AppendFoldedForSearch(text, folded);
  return folded;
}

void AppendFoldedForSearch(std::string_view text, std::string& folded) {
  // ASCII folds by itself; the runs of other characters go to ICU, each run once: the same names
  // and words come back in a journal again and again.
  thread_local std::unordered_map<std::string, std::string> known_runs;
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      std::size_t end = i;
      while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
      const std::size_t start = folded.size();
      folded.append(text.substr(i, end - i));
      for (std::size_t k = start; k < folded.size(); ++k) {
        if (folded[k] >= 'A' && folded[k] <= 'Z') folded[k] = static_cast<char>(folded[k] + 32);
      }
      i = end;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
    const std::string run(text.substr(i, end - i));
    auto found = known_runs.find(run);
    if (found == known_runs.end()) {
      if (known_runs.size() >= 16384) known_runs.clear();
      found = known_runs.emplace(run, FoldRun(run)).first;
    }
    folded += found->second;
    i = end;
  }
}

}  // namespace sibylon
