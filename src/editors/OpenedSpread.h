#pragma once

#include <cstdint>
#include <string>

namespace sibylon {

// What a spread file can be: thirty positions with their meanings and two texts are a few kB.
inline constexpr std::uint64_t kMaxSpreadFileBytes = 1024 * 1024;

// A spread file handed to the program from outside (on the command line, dropped on the window)
// and the spreads folder: under which name the folder holds it or is to hold it. The editor shows
// only the folder's spreads, so a file from elsewhere is offered to be added (copied) first.
struct OpenedSpread {
  std::string name;  // its file name in the folder, "<name>.srml"
  bool add =
      false;  // to be copied there; else the folder has it (the file itself, or the same bytes)
  std::string bytes;  // what was read of it, to be copied
};

// A file of the folder itself stays as it is. Another takes its own file name, its restricted
// symbols and control characters removed, cut to 200 bytes, ".srml" added where it lacks it (the
// folder lists "*.srml" only). Where the folder holds another file of that name, the first of
// "<name> (2).srml", "<name> (3).srml" ... that is free or holds the same bytes. The file is read
// (a regular file of at most kMaxSpreadFileBytes) and the folder's files of the names tried.
// Fails with "Cannot open file" or TooLargeToRead.
OpenedSpread PlaceOpenedSpread(const std::string& spreads_folder, const std::string& path);

// Adds the spread to the folder: its bytes under its name, written atomically. Where the name was
// taken since by other bytes, the next free one is taken. The name it went under. Fails with
// "Cannot create file".
std::string AddOpenedSpread(const std::string& spreads_folder, const OpenedSpread& spread);

}  // namespace sibylon
