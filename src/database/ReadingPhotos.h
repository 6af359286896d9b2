#pragma once

#include <string>
#include <string_view>

namespace sibylon {

// The photos of stored readings live in the database folder's sub-folder "photos", one folder per
// reading named after the reading's file: no listing of readings shows a folder, and the name of a
// file is unique where the name without its extension is not ("a.srml", "a.SRML").
inline constexpr std::string_view kPhotosFolder = "photos/";

// The folder of the photos of the reading stored as `file` in `database_folder`, with a trailing
// separator.
std::string PhotoFolder(const std::string& database_folder, const std::string& file);

// Copies the picture file at `source` into the reading's photo folder (made where it is missing),
// atomically, under the source's name, or with " (2)", " (3)" ... before its extension where that
// name is taken; returns the name. Only a regular file is copied ("Cannot open file" otherwise).
std::string CopyPhotoIn(const std::string& database_folder, const std::string& file,
                        const std::string& source);

}  // namespace sibylon
