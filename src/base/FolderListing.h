#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// Names of the regular files in `folder` whose name ends with `suffix` (case-sensitive; an empty
// suffix takes every file), sorted by byte order; the temporary files of saves and of other
// programs (IsOtherProgramsFile) are never listed. A folder that cannot be read fails with "Cannot
// open file" for the folder and the system's reason.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix);

// The conflict copies that sync tools made of the files ListFiles gives, by the file they are a
// version of (TakeConflictCopies: only those whose original is there); only copies that are
// regular files themselves, no symbolic links. `folder` ends with a separator.
std::map<std::string, std::vector<std::string>> ListConflictCopies(const std::string& folder,
                                                                   std::string_view suffix);

// Names of the sub-folders of `folder`, in no particular order (without temporary save names).
std::vector<std::string> ListSubfolders(const std::string& folder);

// Sorts names alphabetically without regard to letter case, as the program's lists do (spreads,
// description sets, decks, saved readings); a letter with a diacritic counts as its base letter
// and Cyrillic letters have case too (FoldForSearch). For names of ASCII characters this is ASCII
// order without case, the order the lists always had (the settings file keeps an index into the
// spread list). Names equal in that order keep their order.
void SortWithoutCase(std::vector<std::string>& names);
bool LessWithoutCase(std::string_view a, std::string_view b);

}  // namespace sibylon
