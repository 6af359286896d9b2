#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// Names of the regular files in `folder` whose name ends with `suffix` (case-sensitive; an empty
// suffix takes every file), sorted by byte order; the temporary files of saves are never listed. A
// folder that cannot be read fails with "Cannot open file" for the folder and the system's reason.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix);

// Names of the sub-folders of `folder`, in no particular order (without temporary save names).
std::vector<std::string> ListSubfolders(const std::string& folder);

// Sorts names alphabetically without regard to letter case, as the lists of description sets,
// decks and saved readings do; a letter with a diacritic counts as its base letter (FoldForSearch),
// so for names of ASCII characters this is ASCII order without case. Names equal in that order keep
// their order.
void SortWithoutCase(std::vector<std::string>& names);
bool LessWithoutCase(std::string_view a, std::string_view b);

// The order of the spread list, whose selected index the settings file keeps: byte order, but a
// letter with a diacritic sorts beside its base letter of the same case (NameSortKey), names equal
// in that sense by their bytes. For names of ASCII characters it is byte order, the order in
// which every settings file was written before names in other scripts came with the program.
void SortByName(std::vector<std::string>& names);
bool LessByName(std::string_view a, std::string_view b);

}  // namespace sibylon
