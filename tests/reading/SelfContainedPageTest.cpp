/*
 * Checks SelfContainedPage, which turns a rendered reading page into one standalone UTF-8 page:
 * deck pictures become base64 data URIs, and whatever could run code, fetch or point at a local
 * file is dropped. PageParts reparses a page with HtmlTree and collects elements, attributes,
 * style texts and body text, so assertions see what a browser's parser sees rather than raw bytes.
 * Machine supplies a temp folder with one real picture and, outside the deck, a file that a
 * symlink inside the deck points to. The remaining tests cover file types, sizes, code pages and
 * parse time.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <vector>

#include "base/AppError.h"
#include "base/CodePage.h"
#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "base/TextReplace.h"
#include "reading/HtmlTree.h"
#include "reading/RenderReading.h"
#include "reading/SelfContainedPage.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

TEST(SelfContainedPageTest, Base64OfTheStandardsVectors) {
  // Expected encodings with zero, one and two padding characters; empty input gives an empty
  // string.
  const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="},
                                                         {"fooba", "Zm9vYmE="},
                                                         {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, encoded] : vectors) EXPECT_EQ(Base64(bytes), encoded) << bytes;
  // Built with an explicit length so the NUL byte is kept; the result uses the alphabet's '/' and
  // '+'.
  EXPECT_EQ(Base64(std::string("\xff\x00\xfe", 3)), "/wD+");
}

// What a page holds, as a browser's parser reads it: the elements, their attributes, the style
// texts and the visible text.
struct PageParts {
  // Tag names in document order; unknown tags keep the spelling they were written with.
  std::vector<std::string> elements;
  std::vector<std::pair<std::string, std::string>> attributes;  // name, value
  std::vector<std::string> styles;                              // style elements and attributes
  std::string text;                                             // of the body

  // Walks the tree depth-first with an explicit stack of (node, inside body) pairs; children are
  // pushed last to first so they pop in document order. The body element itself carries false and
  // only its descendants get true, so text is gathered from inside body only.
  explicit PageParts(const std::string& page) {
    const HtmlTree tree(page);
    std::vector<std::pair<const GumboNode*, bool>> open = {{&tree.Root(), false}};
    while (!open.empty()) {
      const auto [node, in_body] = open.back();
      open.pop_back();
      // Whitespace nodes count too, so the spaces between inline elements stay, as in "one two
      // three four five".
      if ((node->type == GUMBO_NODE_TEXT || node->type == GUMBO_NODE_WHITESPACE) && in_body) {
        text += node->v.text.text;
      }
      if (node->type != GUMBO_NODE_ELEMENT) continue;
      const GumboElement& element = node->v.element;
      const std::string name =
          element.tag == GUMBO_TAG_UNKNOWN
              ? std::string(element.original_tag.data, element.original_tag.length)
              : gumbo_normalized_tagname(element.tag);
      elements.push_back(name);
      for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        attributes.emplace_back(attribute->name, attribute->value);
        if (std::string(attribute->name) == "style") styles.push_back(attribute->value);
      }
      for (unsigned i = element.children.length; i-- > 0;) {
        const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
        // A style element's text becomes an entry of styles, beside the style attribute values.
        if (element.tag == GUMBO_TAG_STYLE && child->type == GUMBO_NODE_TEXT) {
          styles.push_back(child->v.text.text);
        }
        open.push_back({child, in_body || element.tag == GUMBO_TAG_BODY});
      }
    }
  }

  bool Has(const std::string& element) const {
    return std::find(elements.begin(), elements.end(), element) != elements.end();
  }
};

// A deck folder with one picture and, outside it, a file the user would not give away.
struct Machine {
  // The symlink gives a path inside the deck folder that resolves to the file outside it; its
  // result is not checked.
  Machine() {
    folder.Write("cards/Deck/normal/1.jpg", "JPEG-OF-CARD-ONE");
    folder.Write("home/.ssh/id_ed25519", "SECRET-KEY-MATERIAL");
    ::symlink(folder.Path("home/.ssh/id_ed25519").c_str(),
              folder.Path("cards/Deck/normal/2.jpg").c_str());
  }
  std::string Export(const std::string& page) const {
    return SelfContainedPage(page, folder.Path("xfiles/"), folder.Path("cards/"));
  }
  test::TempFolder folder;
  // The one value that any surviving src or background attribute may hold.
  const std::string card = "data:image/jpeg;base64," + Base64("JPEG-OF-CARD-ONE");
};

// A reading whose texts were written by someone who wants the exported page to run code, fetch
// from elsewhere or carry a local file away: every way a page can do that is in it, and none
// reaches the exported page. The deck's picture still does, and the text stays.
TEST(SelfContainedPageTest, AHostileReadingLeavesNothingThatRunsOrFetches) {
  Machine machine;
  const std::string secret = machine.folder.Path("home/.ssh/id_ed25519");
  // The page follows the program's own layout (XHTML doctype, CRLF lines). It mixes in each
  // running or fetching construct the checks below look for, several naming the outside file by
  // absolute path, file URL, relative path, link inside the deck, srcset or style url.
  const std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" onload=\"go()\"><head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\r\n"
      "<meta http-equiv=\"refresh\" content=\"0; url=http://example.org/\" />\r\n"
      "<base href=\"http://example.org/\" />\r\n"
      "<link rel=\"stylesheet\" href=\"http://example.org/a.css\" />\r\n"
      "<link rel=\"preload\" as=\"image\" imagesrcset=\"" +
      secret +
      " 1x\" />\r\n"
      "<title>Reading</title><script>steal()</script>\r\n"
      "<style type=\"text/css\">@import url(http://example.org/b.css);\r\n"
      ".a {background: url(" +
      secret + ")} .b {background-image: image-set(\"" + secret +
      "\" 1x)}\r\n"
      ".c {background: \\75 rl(http://example.org/c)} .d {color: red; "
      "background:u/**/rl(http://example.org/d)}\r\n"
      "@font-face {font-family: x; src: url(http://example.org/f.woff)}\r\n"
      ".ok {color: #336699; font-weight: bold}</style></head>\r\n"
      "<body class=\"b\" onload=\"steal()\" background=\"" +
      secret +
      "\">\r\n"
      "<p>The question <b>was</b> this.</p>\r\n"
      "<img class=\"ic\" src=\"" +
      machine.folder.Path("cards/Deck/normal/1.jpg") +
      "\" width=\"144\" alt=\"\" />\r\n"
      "<img src=\"" +
      secret + "\" /><img src=\"file://" + secret +
      "\" />\r\n"
      "<img src=\"../home/.ssh/id_ed25519\" /><img src=\"" +
      machine.folder.Path("cards/Deck/normal/2.jpg") +
      "\" />\r\n"
      "<img src=\"/dev/zero\" /><img src=\"http://example.org/p.jpg\" onerror=\"steal()\" />\r\n"
      "<img src=\"" +
      machine.folder.Path("cards/Deck/normal/1.jpg") + "\" srcset=\"" + secret +
      " 2x\" />\r\n"
      "<!--><img src=x onerror=steal()>-->\r\n"
      "<iframe srcdoc=\"&lt;script&gt;steal()&lt;/script&gt;\"></iframe>\r\n"
      "<svg><image href=\"" +
      secret +
      "\" /><use xlink:href=\"http://example.org/s.svg#a\" />"
      "<script>steal()</script></svg>\r\n"
      "<math><mi xlink:href=\"javascript:steal()\">x</mi></math>\r\n"
      "<object data=\"" +
      secret + "\"></object><embed src=\"" + secret +
      "\" />\r\n"
      "<video poster=\"" +
      secret +
      "\"><source src=\"http://example.org/v.mp4\" /></video>\r\n"
      "<form action=\"http://example.org/\"><input type=\"image\" src=\"" +
      secret +
      "\" /></form>\r\n"
      "<table background=\"" +
      secret + "\"><tr><td style=\"background:url('" + secret +
      "'); color: green\">cell</td></tr></table>\r\n"
      "<a href=\"javascript:steal()\">one</a> <a href=\"java&#x09;script:steal()\">two</a> "
      "<a href=\"data:text/html,x\">three</a> <a href=\"#a1\">four</a> "
      "<a href=\"https://example.org/\" ping=\"http://example.org/p\">five</a>\r\n"
      "<div style=\"behavior: url(x.htc); -moz-binding: url(x.xml#y)\">six</div>\r\n"
      "<template><img src=\"http://example.org/t.jpg\" /></template>\r\n"
      "<noscript><img src=\"http://example.org/n.jpg\" /></noscript>\r\n"
      "<p>The end.</p></body></html>\r\n";

  const std::string exported = machine.Export(page);
  // Neither the file's bytes, nor the start of their base64, nor its name may appear; 16 base64
  // characters encode its first 12 bytes, so a data URI of the file would contain them.
  EXPECT_EQ(exported.find("SECRET-KEY-MATERIAL"), std::string::npos);
  EXPECT_EQ(exported.find(Base64("SECRET-KEY-MATERIAL").substr(0, 16)), std::string::npos);
  EXPECT_EQ(exported.find("id_ed25519"), std::string::npos);
  // No occurrence of "example.org/" may come before the one in link five's href, the only outside
  // address kept.
  EXPECT_EQ(exported.find("example.org/"), exported.find("example.org/\">five"));

  const PageParts parts(exported);
  // None of these elements may remain anywhere in the parsed page.
  for (const char* element : {"script", "iframe", "svg", "math", "object", "embed", "video",
                              "source", "form", "input", "base", "link", "template", "noscript"}) {
    EXPECT_FALSE(parts.Has(element)) << element;
  }
  int metas = 0;
  for (const auto& [name, value] : parts.attributes) {
    // rfind from position 0 tests whether a name starts with "on", i.e. is an event handler.
    EXPECT_NE(name.rfind("on", 0), 0u) << name << "=" << value;
    EXPECT_TRUE(name != "srcset" && name != "srcdoc" && name != "imagesrcset" && name != "ping" &&
                name != "poster" && name != "data" && name != "xlink:href" && name != "action")
        << name;
    // Every src or background left is the one real picture, whichever path led to it.
    if (name == "src" || name == "background") {
      EXPECT_EQ(value, machine.card) << name;
    }
    if (name == "href") {
      EXPECT_TRUE(value == "#a1" || value == "https://example.org/") << value;
    }
    // Exactly two meta elements keep http-equiv, the policy and the content type; the refresh is
    // gone.
    if (name == "http-equiv") {
      ++metas;
      EXPECT_TRUE(value == "Content-Security-Policy" || value == "Content-Type") << value;
    }
    if (name == "content" && value.find("default-src") != std::string::npos) {
      EXPECT_EQ(value, kExportedPagePolicy);
    }
  }
  EXPECT_EQ(metas, 2);
  // No style text, element or attribute, may keep urls, at-rules, image-set, escapes or binding
  // properties.
  for (const std::string& style : parts.styles) {
    for (const char* kind : {"url", "@", "image-set", "\\", "binding", "behavior"}) {
      EXPECT_EQ(style.find(kind), std::string::npos) << kind << " in " << style;
    }
  }
  // Rules whose only declarations fetch are dropped whole; .d keeps its colour and .ok stays as it
  // was.
  EXPECT_NE(std::find(parts.styles.begin(), parts.styles.end(),
                      "\n.d {color: red}\n.ok {color: #336699; font-weight: bold}\n"),
            parts.styles.end());
  EXPECT_NE(std::find(parts.styles.begin(), parts.styles.end(), "color: green"),
            parts.styles.end());
  // Words inside removed or unwrapped markup stay in the text, while no script source turns up as
  // text.
  EXPECT_NE(parts.text.find("The question was this."), std::string::npos);
  EXPECT_NE(parts.text.find("cell"), std::string::npos);
  EXPECT_NE(parts.text.find("one two three four five"), std::string::npos);
  EXPECT_NE(parts.text.find("The end."), std::string::npos);
  EXPECT_EQ(parts.text.find("steal"), std::string::npos);
}

// A reading page as the program writes it: every picture is in the exported page, no path of the
// machine is left in it, and it shows the same text.
TEST(SelfContainedPageTest, AReadingPageKeepsEveryPictureAndItsText) {
  test::TempFolder folder;
  // A deck folder with a space and '#' makes the rendered page percent-encode its picture paths,
  // which the export has to map back to files.
  const std::string deck = folder.Path("cards/Deck #1/");
  folder.Write("cards/Deck #1/normal/12.jpg", "twelve");
  folder.Write("cards/Deck #1/reversed/7.jpg", "seven");
  folder.Write("cards/Deck #1/blank/0.jpg", "blank");
  const Lines reading = ReadLinesFile(SIBYLON_GOLDEN "/reading-page/reading.srml");
  const std::vector<std::string> titles(79, "title");
  RenderInputs inputs;
  inputs.reading = &reading;
  inputs.titles = &titles;
  inputs.deck_folder = deck;
  PageOptions& all = inputs.options;
  all.name = all.date = all.question = all.numbers = all.titles = all.frames = all.meanings =
      all.reading = true;
  // Descriptions carry markup and an entity, so the text comparison covers both.
  inputs.descriptions = [](const std::string&) { return Lines{"text <b>bold</b> &amp; more"}; };
  const std::string page = JoinLines(RenderReading(inputs).page);
  ASSERT_NE(page.find("Deck%20%231"), std::string::npos);

  // The page's file, in the code page it names (iso-8859-1).
  const std::string file = PageBytesIn(page, DeclaredCodePage(page));
  const std::string exported =
      SelfContainedPage(file, folder.Path("xfiles/"), folder.Path("cards/"));
  // No part of the machine's folders remains, neither plain nor percent-encoded.
  EXPECT_EQ(exported.find(folder.Root()), std::string::npos);
  EXPECT_EQ(exported.find("Deck%20%231"), std::string::npos);
  for (const char* picture : {"twelve", "seven", "blank"}) {
    EXPECT_NE(exported.find("src=\"data:image/jpeg;base64," + Base64(picture) + "\""),
              std::string::npos)
        << picture;
  }
  // The visible text is unchanged, six img elements remain and no div is lost.
  const PageParts before(page), after(exported);
  EXPECT_EQ(after.text, before.text);
  EXPECT_EQ(std::count(after.elements.begin(), after.elements.end(), "img"), 6);
  EXPECT_EQ(std::count(after.elements.begin(), after.elements.end(), "div"),
            std::count(before.elements.begin(), before.elements.end(), "div"));
  // Inline styles are rebuilt with a space after each colon, so left:17px becomes left: 17px.
  EXPECT_NE(exported.find("<div id=\"C\" align=\"center\" style=\"left: 17px; top: 20px\">"),
            std::string::npos);
  // The style block keeps every rule of the program's own (without its comments).
  EXPECT_NE(exported.find(".style5 {font-family: Arial, Helvetica, sans-serif; font-size: 16px; "
                          "font-weight: bold; text-transform: uppercase; color: #CC3333}"),
            std::string::npos);
  EXPECT_NE(exported.find("#C {position: absolute; padding: 2px; width: 144px; z-index: 101; "
                          "background-color: #FFFFFF; border: 1px; border-color: #006699; "
                          "border-style: solid}"),
            std::string::npos);
  // The title keeps its CRLF line breaks.
  EXPECT_NE(exported.find("<title>\r\nThree Cards\r\n</title>"), std::string::npos);
}

// Only regular picture files of the decks' folder, each of a bounded size, go in: no device, no
// pipe (which would block the export for good), no link out of the folder, no other file.
TEST(SelfContainedPageTest, OnlyRegularPictureFilesOfTheDecksGoIn) {
  Machine machine;
  const std::string normal = machine.folder.Path("cards/Deck/normal/");
  // A FIFO: opening it for reading would block until a writer appeared, so the export must not
  // open it.
  ASSERT_EQ(::mkfifo((normal + "3.jpg").c_str(), 0600), 0);
  machine.folder.Write("cards/Deck/normal/4.srml", "not a picture");
  machine.folder.Write("cards/Deck/normal/5.jpg", "");
  // truncate makes a sparse file one byte over the limit without writing its bytes.
  ASSERT_EQ(::truncate((normal + "5.jpg").c_str(), static_cast<off_t>(kMaxPictureBytes + 1)), 0);
  ::symlink("/dev/zero", (normal + "6.jpg").c_str());
  // A directory carrying a picture's name.
  std::filesystem::create_directories(normal + "7.jpg");
  std::string page = "<html><body>";
  for (const char* file : {"1.jpg", "2.jpg", "3.jpg", "4.srml", "5.jpg", "6.jpg", "7.jpg"}) {
    page += "<img src=\"" + normal + file + "\" />";
  }
  // Devices outside the deck folder, named directly.
  page += "<img src=\"/dev/zero\" /><img src=\"/dev/urandom\" /></body></html>";
  const PageParts parts(machine.Export(page));  // a pipe opened for reading would wait for good
  std::vector<std::string> sources;
  for (const auto& [name, value] : parts.attributes) {
    if (name == "src") sources.push_back(value);
  }
  // Of nine img elements only the real picture keeps a src; the other eight remain without one.
  EXPECT_EQ(sources, std::vector<std::string>{machine.card});
  EXPECT_EQ(std::count(parts.elements.begin(), parts.elements.end(), "img"), 9);
}

// The shown page is in the code page the preferences chose; the exported one is UTF-8 and says so.
TEST(SelfContainedPageTest, APageInAnotherCodePageIsReadInIt) {
  Machine machine;
  // Each page is encoded in the code page its meta line declares; the export must decode it by
  // that declaration, keep the same Cyrillic and 'ë' text in body and title, and declare UTF-8.
  for (const char* code_page : {"windows-1251", "koi8-r", "iso-8859-1", "UTF-8"}) {
    const std::string page =
        PageBytesIn("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
                        std::string(code_page) +
                        "\" /><title>Мария</title></head><body>Мария, Zoë</body></html>",
                    code_page);
    const std::string exported = machine.Export(page);
    EXPECT_EQ(Trim(PageParts(exported).text), "Мария, Zoë") << code_page;
    EXPECT_NE(exported.find("<title>Мария</title>"), std::string::npos) << code_page;
    EXPECT_NE(exported.find("charset=UTF-8"), std::string::npos) << code_page;
  }
}

// Markup nested deeper than any page needs costs the parser time by the square of the depth: it
// is given up within its budget, with a message, instead of holding the program.
TEST(SelfContainedPageTest, MarkupTooDeepIsGivenUpInTime) {
  // 200000 nested divs: with a 300 ms budget, parsing stops with the PageTooComplex message
  // instead of running to the end.
  std::string deep;
  for (int i = 0; i < 200000; ++i) deep += "<div>";
  try {
    HtmlTree tree(deep, GUMBO_TAG_LAST, std::chrono::milliseconds(300));
    ADD_FAILURE() << "parsed";  // (it would take about ten minutes)
  } catch (const AppError& error) {
    EXPECT_STREQ(error.Message().Format(), PageTooComplex().Message().Format());
  }
  // A page one byte over kMaxPageBytes is refused with an AppError.
  Machine machine;
  EXPECT_THROW(machine.Export(std::string(kMaxPageBytes + 1, 'x')), AppError);
}

}  // namespace
}  // namespace sibylon
