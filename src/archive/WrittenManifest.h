#pragma once

#include <optional>
#include <string_view>

#include "archive/Backup.h"

namespace sibylon {

// The first line of every manifest this program writes.
inline constexpr std::string_view kManifestComment =
    "# A backup of Sibylon's data: every file of the archive with its size and SHA-256.\n";

// Reads a manifest of exactly the form ManifestText writes (the keys in its order, its spacing,
// its comment, LF line ends, basic strings), in one pass without a table of every file: at a
// hundred thousand files toml++'s tables cost more than the rest of reading the manifest. Any
// other text, however valid as TOML, gives nothing, and toml++ reads it (ParseManifestToml); so
// does a format other than this program's own. What it gives is what toml++ gives for the same
// text: strings are taken only as TOML reads them (escapes \" \\ \b \t \n \f \r \uXXXX, no
// surrogate, no control character but tab, valid UTF-8), integers only in decimal without sign,
// leading zero or separator and below 10^18.
std::optional<BackupManifest> ReadWrittenManifest(std::string_view text);

}  // namespace sibylon
