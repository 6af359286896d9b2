#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/AppError.h"

namespace sibylon {

// The photos of stored readings live in the database folder's sub-folder "photos", one folder per
// reading named after the reading's file: no listing of readings shows a folder, and the name of a
// file is unique where the name without its extension is not ("a.srml", "a.SRML").
inline constexpr std::string_view kPhotosFolder = "photos/";

// The folder of the photos of the reading stored as `file` in `database_folder`, with a trailing
// separator.
std::string PhotoFolder(const std::string& database_folder, const std::string& file);

// The bytes of the photo `name` (a name of [PHOTOS], which may come from another machine) of the
// reading stored as `file`. Only a photo name (IsPhotoName) is taken, and only a regular file that
// lies in the reading's own photo folder is read: neither the file nor the folders "photos" and
// the reading's may be a symbolic link, nothing else (a FIFO, a device) is opened so that it could
// block, and a file larger than kMaxPhotoBytes is refused before it is read. Fails with "Cannot
// open file" or TooLargeToRead.
std::string ReadPhotoBytes(const std::string& database_folder, const std::string& file,
                           const std::string& name);

// "The photo "%s" is too large (%s; a photo can be at most %s)."
AppError PhotoTooLarge(const std::string& path, std::uint64_t size);

// Copies the picture file at `source` into the reading's photo folder (made where it is missing),
// atomically, under the source's name, or with " (2)", " (3)" ... before its extension where that
// name is taken; returns the name. The file is copied piece by piece, never whole in memory, and
// `progress` (when given) learns the bytes copied so far and the file's size after each piece.
// Only a regular file is copied ("Cannot open file" otherwise), and only one of at most
// kMaxPhotoBytes (PhotoTooLarge otherwise).
std::string CopyPhotoIn(const std::string& database_folder, const std::string& file,
                        const std::string& source,
                        const std::function<void(std::uint64_t, std::uint64_t)>& progress = {});

}  // namespace sibylon
