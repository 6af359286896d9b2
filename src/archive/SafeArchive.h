#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace sibylon {

// Unpacking an archive that comes from anyone: a deck file today, a backup later. The archive is
// read with libarchive, but every rule that keeps an archive from writing where it must not or
// filling the disk is checked here, entry by entry, before anything of the entry is written:
// - names: relative, "/" between the parts, no "..", "." or empty part, no drive, no "\", no
//   control character, no name twice, no file where another entry needs a folder;
// - kinds: regular files and folders only (no symbolic or hard link, no device), nothing
//   encrypted;
// - amounts: at most `max_entries` entries and `max_total_bytes` unpacked, and at most
//   `max_ratio` times the archive's own size (a bomb of a few kilobytes that unpacks to gigabytes
//   stops at once).
// A zip archive is read by its central directory.
struct ArchiveLimits {
  std::size_t max_entries = 20000;
  std::uint64_t max_total_bytes = 3ull << 30;
  std::uint64_t max_ratio = 100;
};

// What is done with each file as it is written, beside writing it.
struct UnpackOptions {
  // The SHA-256 of each file's bytes as written (UnpackedArchive::sha256), so that checking them
  // needs no second read.
  bool hash_files = false;
};

struct UnpackedArchive {
  std::vector<std::string> files;    // relative paths, in the archive's order
  std::vector<std::uint64_t> sizes;  // of each of `files`, as written
  std::vector<std::string> sha256;   // of each of `files` (64 lower-case hex digits), if asked
  std::vector<std::string> folders;  // every folder made, relative, each before what lies in it
  std::string first_entry;           // the name of the archive's first entry
  std::uint64_t bytes = 0;           // unpacked
  bool cancelled = false;            // `cancel` was set: the folder holds part of the archive
};

// Unpacks the zip archive at `archive_path` into `target` (an empty folder, with its trailing
// separator). Fails with "Cannot unpack "<archive>": <the rule an entry broke>" and leaves what it
// wrote for the caller to remove with the folder. `cancel`, when given and set, stops it between
// entries.
UnpackedArchive UnpackZip(const std::string& archive_path, const std::string& target,
                          const ArchiveLimits& limits, const std::atomic<bool>* cancel = nullptr,
                          const UnpackOptions& options = {});

// Why an entry name must not be unpacked ("goes up out of its folder"), or nothing.
std::string EntryNameProblem(const std::string& name);

}  // namespace sibylon
