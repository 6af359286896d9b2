#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// The parts of a relative path of a deck listing ("h1200/major_arcana/00.png").
std::vector<std::string> PathParts(std::string_view path);
std::string_view FileNameOf(std::string_view path);
// The name without its last extension ("06.two_women" of "06.two_women.png").
std::string_view StemOf(std::string_view path);
// The last extension, lower-case, without the dot; empty when there is none.
std::string ExtensionOf(std::string_view path);

}  // namespace sibylon
