#pragma once

#include <string>
#include <string_view>

namespace sibylon {

// Text as the program's searches compare it (the journal, the card chooser): UTF-8 letters in
// lower case (full case folding: "ß" as "ss", "ς" as "σ") and without their diacritics, whether
// typed composed or as a letter followed by combining marks ("Café" either way is "cafe"). Latin
// letters become their base letters ("ł" "l", "æ" "ae"), compatibility forms their plain ones
// ("ﬁ" "fi"); Cyrillic "ё" is "е", while "й", "ї" and "ў" stay letters of their own. Other
// characters stay as they are; bytes that are not UTF-8 read as U+FFFD. Made with ICU.
std::string FoldForSearch(std::string_view text);
// The same appended to `folded` (many texts folded into one buffer, without a block each).
void AppendFoldedForSearch(std::string_view text, std::string& folded);

}  // namespace sibylon
