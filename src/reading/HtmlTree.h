#pragma once

#include <gumbo.h>

#include <chrono>
#include <string>
#include <string_view>

#include "base/AppError.h"

namespace sibylon {

// A page, or a piece of one, read by gumbo, a parser of the HTML5 parsing algorithm that web
// browsers follow (comments, entities, misnested and unclosed tags are read as a browser reads
// them). The parser takes time and memory of its own on deeply nested markup (quadratic in the
// depth), so it works within a budget: a text that needs more than a few seconds or a few hundred
// megabytes fails with its message instead of holding the program.
class HtmlTree {
 public:
  // `utf8`: the text, UTF-8. `fragment_context`: GUMBO_TAG_LAST for a whole page, or the element
  // a fragment stands in (GUMBO_TAG_DIV). `time`: how long the parse may take.
  explicit HtmlTree(std::string_view utf8, GumboTag fragment_context = GUMBO_TAG_LAST,
                    std::chrono::milliseconds time = kParseTime);
  static constexpr std::chrono::milliseconds kParseTime{5000};
  ~HtmlTree();
  HtmlTree(const HtmlTree&) = delete;
  HtmlTree& operator=(const HtmlTree&) = delete;

  const GumboNode& Document() const { return *output_->document; }
  const GumboNode& Root() const { return *output_->root; }

  struct Arena;  // where the parser's memory comes from

 private:
  std::string text_;  // the parse tree points into it
  Arena* arena_ = nullptr;
  GumboOutput* output_ = nullptr;
};

// The error of a text the parser gave up on (or that is too large to give it).
AppError PageTooComplex();

}  // namespace sibylon
