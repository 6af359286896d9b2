#pragma once

#include <string>
#include <vector>

namespace sibylon {

// A zip archive whose entries are stored as they are (no compression), written in the order
// given, each without extra fields, with fixed times, UTF-8 names and the permissions of ordinary
// files. The first entry therefore lies at fixed offsets: a `mimetype` entry written first has its
// name at byte 30 and its text at byte 38, where the desktop's file type detection looks for it.
// (libarchive's writer adds time and owner fields to every entry, which moves them.) Pictures do
// not get smaller in a zip, so storing costs nothing.
struct ZipEntry {
  std::string name;  // relative, "/" between the parts
  std::string bytes;
};

// The archive's bytes. Fails (AppError) beyond what a zip without its 64-bit extensions holds:
// 65,535 entries or 4 GB.
std::string StoredZip(const std::vector<ZipEntry>& entries);

}  // namespace sibylon
