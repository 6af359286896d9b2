#include "reading/MarkupText.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/TextReplace.h"
#include "reading/HtmlTree.h"

namespace sibylon {

namespace {

// The references stored texts hold most, read as the parser reads them; nothing when the text
// holds another.
std::optional<std::string> CommonReferencesRead(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kCommon[] = {
      {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},         {"&quot;", "\""},
      {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"}};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    bool read = false;
    for (const auto& [reference, character] : kCommon) {
      if (text.compare(i, reference.size(), reference) == 0) {
        out += character;
        i += reference.size() - 1;
        read = true;
        break;
      }
    }
    if (!read) return std::nullopt;
  }
  // The parser reads line ends as LF.
  return ReplaceAll(ReplaceAll(std::move(out), "\r\n", "\n"), "\r", "\n");
}

}  // namespace

std::string DecodeCharacterReferences(std::string_view text) {
  if (text.find('\0') == std::string_view::npos) {
    if (std::optional<std::string> read = CommonReferencesRead(text)) return *read;
  }
  // Text only: with every "<" written as a reference the parser meets no tag, and the references
  // are read by the parser's own table, the one browsers use.
  const HtmlTree tree(ReplaceAll(std::string(text), "<", "&lt;"), GUMBO_TAG_DIV);
  std::string out;
  std::vector<const GumboNode*> open = {&tree.Root()};
  while (!open.empty()) {
    const GumboNode* node = open.back();
    open.pop_back();
    if (node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) {
      out += node->v.text.text;
    } else if (node->type == GUMBO_NODE_ELEMENT) {
      const GumboVector& children = node->v.element.children;
      for (unsigned i = children.length; i-- > 0;) {
        open.push_back(static_cast<const GumboNode*>(children.data[i]));
      }
    }
  }
  return out;
}

}  // namespace sibylon
