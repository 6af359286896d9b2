#include "reading/SafeStyle.h"

#include <algorithm>
#include <array>

#include "base/TextReplace.h"

namespace sibylon {
namespace {

// The properties a page of text, tables and pictures is styled with, sorted.
constexpr std::array<std::string_view, 107> kProperties = {
    "background",
    "background-color",
    "border",
    "border-bottom",
    "border-bottom-color",
    "border-bottom-left-radius",
    "border-bottom-right-radius",
    "border-bottom-style",
    "border-bottom-width",
    "border-collapse",
    "border-color",
    "border-left",
    "border-left-color",
    "border-left-style",
    "border-left-width",
    "border-radius",
    "border-right",
    "border-right-color",
    "border-right-style",
    "border-right-width",
    "border-spacing",
    "border-style",
    "border-top",
    "border-top-color",
    "border-top-left-radius",
    "border-top-right-radius",
    "border-top-style",
    "border-top-width",
    "border-width",
    "bottom",
    "box-sizing",
    "break-after",
    "break-before",
    "break-inside",
    "caption-side",
    "clear",
    "color",
    "column-count",
    "column-gap",
    "column-width",
    "direction",
    "display",
    "empty-cells",
    "float",
    "font",
    "font-family",
    "font-size",
    "font-stretch",
    "font-style",
    "font-variant",
    "font-weight",
    "height",
    "hyphens",
    "left",
    "letter-spacing",
    "line-height",
    "list-style",
    "list-style-position",
    "list-style-type",
    "margin",
    "margin-bottom",
    "margin-left",
    "margin-right",
    "margin-top",
    "max-height",
    "max-width",
    "min-height",
    "min-width",
    "opacity",
    "orphans",
    "outline",
    "outline-color",
    "outline-style",
    "outline-width",
    "overflow",
    "overflow-wrap",
    "overflow-x",
    "overflow-y",
    "padding",
    "padding-bottom",
    "padding-left",
    "padding-right",
    "padding-top",
    "page-break-after",
    "page-break-before",
    "page-break-inside",
    "position",
    "right",
    "table-layout",
    "text-align",
    "text-decoration",
    "text-decoration-color",
    "text-decoration-line",
    "text-decoration-style",
    "text-indent",
    "text-shadow",
    "text-transform",
    "top",
    "unicode-bidi",
    "vertical-align",
    "visibility",
    "white-space",
    "widows",
    "width",
    "word-break",
    "word-spacing",
    "z-index",
};

// The functions a value may call: colours and arithmetic, which name nothing outside the page.
constexpr std::string_view kFunctions[] = {"calc", "hsl", "hsla", "rgb", "rgba"};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  return lower;
}

// The index just after the string that starts with the quote at `at`, or npos when it is not
// closed on its line.
std::size_t StringEnd(std::string_view css, std::size_t at) {
  const char quote = css[at];
  for (std::size_t i = at + 1; i < css.size(); ++i) {
    if (css[i] == '\\') {
      ++i;
    } else if (css[i] == quote) {
      return i + 1;
    } else if (css[i] == '\n' || css[i] == '\r' || css[i] == '\f') {
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

// The text with every comment replaced by a blank, as a reader of the style sheet sees it.
std::string WithoutComments(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  for (std::size_t i = 0; i < css.size();) {
    if (css[i] == '"' || css[i] == '\'') {
      const std::size_t end = StringEnd(css, i);
      const std::size_t stop = end == std::string_view::npos ? css.size() : end;
      out.append(css.substr(i, stop - i));
      i = stop;
    } else if (css.compare(i, 2, "/*") == 0) {
      const std::size_t close = css.find("*/", i + 2);
      i = close == std::string_view::npos ? css.size() : close + 2;
      out += ' ';
    } else {
      out += css[i++];
    }
  }
  return out;
}

// From `at`, the index of the first of `stops` outside strings and brackets, or the text's size.
std::size_t ScanTo(std::string_view css, std::size_t at, std::string_view stops) {
  int depth = 0;
  for (std::size_t i = at; i < css.size(); ++i) {
    const char c = css[i];
    if (c == '"' || c == '\'') {
      const std::size_t end = StringEnd(css, i);
      if (end == std::string_view::npos) return css.size();
      i = end - 1;
    } else if (depth == 0 && stops.find(c) != std::string_view::npos) {
      return i;
    } else if (c == '(' || c == '[') {
      ++depth;
    } else if ((c == ')' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return css.size();
}

// The index of the "}" that closes the block whose "{" is at `open`, or npos when the text ends
// first (the block then runs to the end).
std::size_t BlockClose(std::string_view css, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < css.size(); ++i) {
    const char c = css[i];
    if (c == '"' || c == '\'') {
      const std::size_t end = StringEnd(css, i);
      if (end == std::string_view::npos) return std::string_view::npos;
      i = end - 1;
    } else if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Whether the quoted parts of `text` are all closed.
bool StringsClosed(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"' || text[i] == '\'') {
      const std::size_t end = StringEnd(text, i);
      if (end == std::string_view::npos) return false;
      i = end - 1;
    }
  }
  return true;
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && !IsSpace(c)) || byte == 0x7F;
}

// A selector of names, classes, ids, pseudo-classes (without arguments), attributes and
// combinators.
bool SafeSelector(std::string_view selector) {
  if (selector.empty() || !StringsClosed(selector)) return false;
  return std::all_of(selector.begin(), selector.end(), [](char c) {
    return IsNameChar(c) || IsSpace(c) || static_cast<unsigned char>(c) >= 0x80 ||
           std::string_view("#.,:>+~*[]=\"'|^$").find(c) != std::string_view::npos;
  });
}

// A value of words, numbers, colours and strings (without brackets), calling no function but
// kFunctions.
bool SafeValue(std::string_view value) {
  if (value.empty() || !StringsClosed(value)) return false;
  for (const char c : value) {
    if (IsControl(c) || std::string_view("\\{}<>@;!`").find(c) != std::string_view::npos) {
      return false;
    }
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '"' || value[i] == '\'') {
      const std::size_t end = StringEnd(value, i);
      // A string names a font or a text, never with brackets (no url() hides in it).
      if (value.substr(i, end - i).find_first_of("()") != std::string_view::npos) return false;
      i = end - 1;
      continue;
    }
    if (value[i] != '(') continue;
    std::size_t start = i;
    while (start > 0 && IsNameChar(value[start - 1])) --start;
    const std::string name = Lowered(value.substr(start, i - start));
    if (name.empty()) continue;  // a bracket of calc()
    if (std::find(std::begin(kFunctions), std::end(kFunctions), name) == std::end(kFunctions)) {
      return false;
    }
  }
  return true;
}

// One declaration "name: value [!important]" as it is kept, or nothing.
std::string SafeDeclaration(std::string_view declaration) {
  const std::size_t colon = declaration.find(':');
  if (colon == std::string_view::npos) return std::string();
  const std::string name = Lowered(Trim(declaration.substr(0, colon)));
  if (!std::binary_search(kProperties.begin(), kProperties.end(), name)) return std::string();
  std::string value = Trim(declaration.substr(colon + 1));
  std::string important;
  if (const std::size_t bang = value.rfind('!'); bang != std::string::npos) {
    if (Lowered(Trim(std::string_view(value).substr(bang + 1))) != "important") {
      return std::string();
    }
    value = Trim(std::string_view(value).substr(0, bang));
    important = " !important";
  }
  if (!SafeValue(value)) return std::string();
  return name + ": " + value + important;
}

}  // namespace

std::string SafeDeclarations(std::string_view declarations) {
  std::string out;
  std::size_t i = 0;
  while (i < declarations.size()) {
    const std::size_t end = ScanTo(declarations, i, ";");
    const std::string kept = SafeDeclaration(declarations.substr(i, end - i));
    if (!kept.empty()) {
      if (!out.empty()) out += "; ";
      out += kept;
    }
    i = end + 1;
  }
  return out;
}

std::string SafeStyleSheet(std::string_view style_sheet) {
  const std::string css = WithoutComments(style_sheet);
  const std::string_view text(css);
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSpace(text[i])) {
      ++i;
    } else if (text.compare(i, 4, "<!--") == 0) {
      i += 4;
    } else if (text.compare(i, 3, "-->") == 0) {
      i += 3;
    } else if (text[i] == '@') {
      // An at-rule, with its block if it has one.
      const std::size_t end = ScanTo(text, i, ";{");
      const std::size_t close = end < text.size() && text[end] == '{' ? BlockClose(text, end) : end;
      i = close == std::string_view::npos ? text.size() : close + 1;
    } else {
      const std::size_t open = ScanTo(text, i, "{");
      if (open >= text.size()) break;
      const std::size_t close = BlockClose(text, open);
      const std::size_t end = close == std::string_view::npos ? text.size() : close;
      const std::string selector = Trim(text.substr(i, open - i));
      const std::string_view body = text.substr(open + 1, end - open - 1);
      if (SafeSelector(selector) && body.find('{') == std::string_view::npos) {
        const std::string declarations = SafeDeclarations(body);
        if (!declarations.empty()) out += selector + " {" + declarations + "}\n";
      }
      i = end + 1;
    }
  }
  return out;
}

}  // namespace sibylon
