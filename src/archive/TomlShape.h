#pragma once

#include <string>
#include <string_view>

namespace sibylon {

// toml++ recurses once for every array or inline table inside another and for every part of a
// dotted key or table name, so a small text can run the parser out of stack. Every TOML text that
// comes from outside (a deck's files, a backup's manifest) is measured first.

inline constexpr int kMaxTomlNesting = 32;   // arrays and inline tables inside each other
inline constexpr int kMaxTomlKeyParts = 64;  // parts of one dotted key or table name

// Why a TOML text is refused before it is parsed ("nested more than 32 deep", "a key of more than
// 64 parts"), or nothing. It reads the text once, without recursion.
std::string TomlNestingProblem(std::string_view text);

}  // namespace sibylon
