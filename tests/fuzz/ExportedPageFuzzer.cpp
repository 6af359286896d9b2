// "Export Page" on any page: whatever the page holds, the exported one, read as a browser reads
// it, has no element, attribute or style that runs anything or loads anything but the deck's
// picture, and no byte of a file outside the deck.
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "base/AppError.h"
#include "reading/HtmlTree.h"
#include "reading/SelfContainedPage.h"

namespace {

// A folder with a deck of one picture and, beside it, a file the user keeps to themselves. Pages
// name them as cards/Deck/normal/1.jpg and secret.txt, relative to xfiles/.
struct Scratch {
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sibylon-fuzz-XXXXXX").string();
    root = std::string(::mkdtemp(pattern.data())) + "/";
    std::filesystem::create_directories(root + "cards/Deck/normal");
    std::filesystem::create_directories(root + "xfiles");
    std::ofstream(root + "cards/Deck/normal/1.jpg") << "PICTURE";
    std::ofstream(root + "secret.txt") << "SECRET";
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  std::string root;
};

const std::string& Folder() {
  static const Scratch scratch;
  return scratch.root;
}

bool Among(const std::string& value, std::initializer_list<const char*> values) {
  for (const char* one : values) {
    if (value == one) return true;
  }
  return false;
}

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Whether style text could name a resource: a url() or an image function, an at-rule, an escape
// that could hide one, or markup.
bool LoadsSomething(std::string css) {
  for (char& c : css) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* kind : {"url(", "image(", "image-set(", "@", "\\", "<"}) {
    if (css.find(kind) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sibylon;
  std::string exported;
  try {
    exported = SelfContainedPage(fuzz::Text(data, size), Folder() + "xfiles/", Folder() + "cards/");
  } catch (const AppError&) {
    return 0;  // too large or too deep: refused with its message
  }
  if (exported.find("SECRET") != std::string::npos ||
      exported.find("U0VDUkVU") != std::string::npos) {  // as it is, or in base64
    __builtin_trap();
  }
  const HtmlTree tree(exported);
  std::vector<const GumboNode*> open = {&tree.Root()};
  while (!open.empty()) {
    const GumboNode* node = open.back();
    open.pop_back();
    if (node->type != GUMBO_NODE_ELEMENT) continue;
    const GumboElement& element = node->v.element;
    const std::string tag =
        element.tag == GUMBO_TAG_UNKNOWN
            ? std::string(element.original_tag.data, element.original_tag.length)
            : gumbo_normalized_tagname(element.tag);
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML ||
        Among(tag,
              {"script",  "iframe", "frame",    "object",   "embed",    "applet", "svg",   "math",
               "link",    "base",   "form",     "input",    "button",   "video",  "audio", "source",
               "picture", "track",  "template", "noscript", "textarea", "select", "portal"})) {
      __builtin_trap();
    }
    for (unsigned i = 0; i < element.attributes.length; ++i) {
      const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
      const std::string name = attribute->name, value = attribute->value;
      if (StartsWith(name, "on") ||
          Among(name, {"srcset", "srcdoc", "imagesrcset", "poster", "data", "action", "formaction",
                       "ping", "xlink:href", "usemap", "longdesc"})) {
        __builtin_trap();
      }
      if ((name == "src" || name == "background") && !StartsWith(value, "data:image/")) {
        __builtin_trap();
      }
      if (name == "href" && !(StartsWith(value, "#") || StartsWith(value, "http:") ||
                              StartsWith(value, "https:") || StartsWith(value, "mailto:"))) {
        __builtin_trap();
      }
      if (name == "http-equiv" && !Among(value, {"Content-Security-Policy", "Content-Type"})) {
        __builtin_trap();
      }
      if (name == "style" && LoadsSomething(value)) __builtin_trap();
    }
    for (unsigned i = element.children.length; i-- > 0;) {
      const auto* child = static_cast<const GumboNode*>(element.children.data[i]);
      if (child->type == GUMBO_NODE_TEXT && element.tag == GUMBO_TAG_STYLE) {
        if (LoadsSomething(child->v.text.text)) __builtin_trap();
      }
      open.push_back(child);
    }
  }
  return 0;
}
