#pragma once

#include <string>
#include <string_view>

namespace sibylon {

// Text as the program's searches compare it (the journal, the card chooser): UTF-8 letters in
// lower case and without their diacritics (Latin letters of Latin-1 and Latin Extended-A to their
// base letter, Cyrillic to lower case with "ё" as "е"); every other byte as it is.
std::string FoldForSearch(std::string_view text);

// The key by which the program's lists order names (compared byte by byte): the name itself, but
// a Latin letter with a diacritic (Latin-1 and Latin Extended-A) as its base letter in the same
// case, "ß" as "ss", and "Ё", "ё" as "Е", "е". So "Árbol" sorts with the A's and "Ёлка" with the
// Е's, while a name of ASCII characters only is its own key: lists of such names keep the plain
// byte order they always had.
std::string NameSortKey(std::string_view text);

}  // namespace sibylon
