#include <gtest/gtest.h>

#include "base/TextLines.h"
#include "reading/RenderReading.h"
#include "reading/SafeStyle.h"

namespace sibylon {
namespace {

// Declarations of a style attribute: what names nothing stays, rebuilt; the rest goes.
TEST(SafeStyleTest, DeclarationsThatNameNothingStay) {
  const struct {
    const char* declarations;
    const char* kept;
  } cases[] = {
      {"left:26px; top:55px", "left: 26px; top: 55px"},
      {"COLOR : Red ;; font-family: \"Times New Roman\", serif",
       "color: Red; font-family: \"Times New Roman\", serif"},
      {"color: rgb(1, 2, 3) !important; width: calc(100% - (2 * 4px))",
       "color: rgb(1, 2, 3) !important; width: calc(100% - (2 * 4px))"},
      {"background: url(x.png); color: green", "color: green"},
      {"background: URL(x.png)", ""},
      {"background: u\\72l(x.png)", ""},  // an escape
      {"background-image: image-set(\"x.png\" 1x)", ""},
      {"background-image: -webkit-image-set(\"x.png\" 1x)", ""},
      {"list-style: square url(x.png)", ""},
      {"width: expression(alert(1))", ""},
      {"behavior: url(x.htc); -moz-binding: url(x.xml#a)", ""},
      {"--x: url(x.png); color: var(--x)", ""},
      {"content: \"</style><script>\"", ""},
      {"color: red; } body { background: url(x)", "color: red"},
      {"color: red !important!important", ""},
      {"font-family: \"unclosed", ""},
      {"cursor: pointer", ""},  // not a property of a page that is only read
  };
  for (const auto& c : cases) EXPECT_EQ(SafeDeclarations(c.declarations), c.kept) << c.declarations;
}

// A style sheet: rules with plain selectors and their safe declarations; at-rules, comments,
// escapes and anything unreadable go.
TEST(SafeStyleTest, StyleSheetsKeepTheirPlainRules) {
  const struct {
    const char* sheet;
    const char* kept;
  } cases[] = {
      {"<!--\n.a {color: red}\n-->", ".a {color: red}\n"},
      {"@import url(http://example.org/a.css);\n.a {color: red}", ".a {color: red}\n"},
      {"@import 'x.css'; @media print { .a { background: url(x) } } .b {color: blue}",
       ".b {color: blue}\n"},
      {"@font-face {src: url(x.woff)} .c {font-family: x}", ".c {font-family: x}\n"},
      {".d {color: red; background: u/**/rl(x)}", ".d {color: red}\n"},
      {".e /* a } comment */ {color: red}", ".e {color: red}\n"},
      {"a[href^=\"http\"], a:hover .v {color: #428000}",
       "a[href^=\"http\"], a:hover .v {color: #428000}\n"},
      {".\\66 oo {color: red}", ""},  // an escaped selector
      {"p { .nested { color: red } }", ""},
      {".f {color: red", ".f {color: red}\n"},  // a block the sheet's end closes
      {"} .g {color: red}", ""},
      {".h {background: url(x.png)}", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeStyleSheet(c.sheet), c.kept) << c.sheet;
}

// The program's own style block loses its comments and nothing else.
TEST(SafeStyleTest, TheProgramsStyleBlockKeepsEveryRule) {
  Lines block = MakeStyleBlock(true);
  const Lines css(block.begin() + 3, block.end() - 2);  // between <style ...> and </style>
  const std::string kept = SafeStyleSheet(JoinLines(css));
  std::size_t rules = 0;
  for (const char c : kept) rules += c == '\n';
  EXPECT_EQ(rules, 22u);
  for (const char* rule :
       {".com1 {color: #666699}\n",
        ".deckview, .que {background-color: #FFFFFF; border-color: #0066CC; border-width: 1px; "
        "border-style: solid; padding: 9px; text-align: justify}\n",
        "a .v {color: #707070; text-decoration: underline; font-size: 11px}\n",
        "#B {position: relative; left: 0px; top: 0px; width: 100%; z-index: 1}\n"}) {
    EXPECT_NE(kept.find(rule), std::string::npos) << rule;
  }
}

}  // namespace
}  // namespace sibylon
