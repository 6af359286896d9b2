#include "reading/MarkupText.h"

#include <vector>

#include "base/TextReplace.h"
#include "reading/HtmlTree.h"

namespace sibylon {

std::string DecodeCharacterReferences(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::string(text);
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
