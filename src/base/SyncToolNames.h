#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// Names that other programs put into the user's folders while they work on them: the temporary
// files of sync tools, office programs and downloads (".syncthing.x.srml.tmp", "~x.srml",
// ".~lock.x.srml#", "x.srml.part"), and every name beginning with a dot (a sync tool's folder
// marker, hidden files). No list of the program ever shows such a file; every listing of a data
// folder asks this one predicate.
bool IsOtherProgramsFile(std::string_view name);

// A copy that a sync tool made when two machines changed one file while apart:
//   Syncthing  "<stem>.sync-conflict-<yyyymmdd>-<hhmmss>-<device>[<.ext>]"
//   Nextcloud  "<stem> (conflicted copy <yyyy-mm-dd> <hhmmss>)[<.ext>]"
//   Dropbox    "<stem> (<who>'s conflicted copy <yyyy-mm-dd>[ (<n>)])[<.ext>]"
// Returns the name of the file it is a version of ("<stem><.ext>"), or nothing for any other name.
std::optional<std::string> ConflictCopyOriginal(std::string_view name);

// Takes out of `names` the conflict copies whose original is among them, and returns them by
// original (each original's copies in byte order). A copy whose original is gone stays a name of
// its own: it is then the only version there is.
std::map<std::string, std::vector<std::string>> TakeConflictCopies(std::vector<std::string>& names);

}  // namespace sibylon
