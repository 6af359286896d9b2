/*
 * Scans a TOML text once, without recursion, using a small state machine that skips comments and
 * the four kinds of string. It tracks two things: how deep the open arrays and inline tables of
 * values are nested, and how many dotted parts the current key or table name has. It returns the
 * first limit broken as a message, or an empty string when neither is. Brackets and dots inside
 * strings and comments are never counted.
 */
#include "archive/TomlShape.h"

#include <vector>

namespace sibylon {

std::string TomlNestingProblem(std::string_view text) {
  enum class State { kNormal, kComment, kBasic, kLiteral, kMultiBasic, kMultiLiteral };
  State state = State::kNormal;
  std::vector<char> brackets;  // '[' and '{' of values, open
  bool in_key = true;          // before the "=" of a key, or in a table's name
  // The number of parts of the key being read. It resets to 1 at a line end outside brackets,
  // after "{", and after "," inside an inline table.
  int parts = 1;
  auto starts = [&](std::size_t at, std::string_view what) {
    return text.substr(at, what.size()) == what;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (state) {
      case State::kComment:
        if (c == '\n') {
          state = State::kNormal;
          // Stepping back lets the normal case read the newline, which resets the key state for
          // the next line.
          --i;  // the line's end is read as such
        }
        continue;
      case State::kBasic:
        if (c == '\\') {
          // Skips the escaped character, so \" does not end the string; a basic string also ends
          // at a newline.
          ++i;
        } else if (c == '"' || c == '\n') {
          state = State::kNormal;
        }
        continue;
      case State::kLiteral:
        if (c == '\'' || c == '\n') state = State::kNormal;
        continue;
      case State::kMultiBasic:
        if (c == '\\') {
          ++i;
        } else if (starts(i, "\"\"\"")) {
          state = State::kNormal;
          // With the loop's ++i this skips all three closing quotes.
          i += 2;
        }
        continue;
      case State::kMultiLiteral:
        if (starts(i, "'''")) {
          state = State::kNormal;
          i += 2;
        }
        continue;
      case State::kNormal:
        break;
    }
    switch (c) {
      case '#':
        state = State::kComment;
        break;
      case '"':
        if (starts(i, "\"\"\"")) {
          state = State::kMultiBasic;
          i += 2;
        } else {
          state = State::kBasic;
        }
        break;
      case '\'':
        if (starts(i, "'''")) {
          state = State::kMultiLiteral;
          i += 2;
        } else {
          state = State::kLiteral;
        }
        break;
      case '\n':
        if (brackets.empty()) {
          in_key = true;
          parts = 1;
        }
        break;
      case '=':
        in_key = false;
        break;
      case '.':
        // Only dots before "=" or in a table name count; for "a.b.c = 1" parts reaches 3 at the
        // second dot.
        if (in_key && ++parts > kMaxTomlKeyParts) {
          return "a key of more than " + std::to_string(kMaxTomlKeyParts) + " parts";
        }
        break;
      case '[':
        // A table's name at the start of a line; an array in a value.
        if (in_key && brackets.empty()) break;
        brackets.push_back('[');
        break;
      case '{':
        brackets.push_back('{');
        in_key = true;
        parts = 1;
        break;
      case ']':
      case '}':
        if (!brackets.empty()) brackets.pop_back();
        // After "}" the inline table is a value, so later dots are not key parts; "]" leaves
        // in_key as it was.
        if (c == '}') in_key = false;
        break;
      case ',':
        if (!brackets.empty() && brackets.back() == '{') {
          in_key = true;
          parts = 1;
        }
        break;
      default:
        break;
    }
    // Checked after every character, so the 33rd nested "[" or "{" of a value is refused at once.
    if (static_cast<int>(brackets.size()) > kMaxTomlNesting) {
      return "nested more than " + std::to_string(kMaxTomlNesting) + " deep";
    }
  }
  return {};
}

}  // namespace sibylon
