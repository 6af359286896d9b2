/*
 * Exports a page as one file by parsing it into a tree and writing back only what allowlists let
 * through. SelfContainedPage caps the page's size, converts it to UTF-8 and parses it, then hands
 * the tree to a PageWriter that walks it without recursion into one output buffer. Each attribute
 * value goes through KeptValue. Style text goes to SafeStyle, links are checked by scheme, and
 * picture references go to a Pictures object created for this one export. Pictures resolves a
 * reference to a real path inside the pictures folder and embeds the file as a base64 data:
 * address. It caches the result per real path and counts the total bytes embedded. The finished
 * buffer is returned with every line break written as CRLF.
 */
#include "reading/SelfContainedPage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "base/AppError.h"
#include "base/CodePage.h"
#include "base/TextReplace.h"
#include "base/UserText.h"
#include "reading/HtmlTree.h"
#include "reading/SafeStyle.h"

namespace sibylon {
namespace {

// The only xmlns value that KeptValue lets stay on the html element.
constexpr char kXhtmlNamespace[] = "http://www.w3.org/1999/xhtml";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only ASCII A–Z change, so bytes of UTF-8 sequences pass through untouched.
std::string Lowered(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  return lower;
}

// Returns -1 for a non-hex character, which makes PercentDecoded keep the '%' literally.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  c = Lower(c);
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// A '%' followed by two hex digits becomes one byte, for example "%41" gives 4*16+1 = 65, 'A'.
// Anything else is copied as is. "%00" yields a NUL byte, which LocalFile then refuses.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    decoded += text[i];
  }
  return decoded;
}

// An address as a browser's URL parser reads it: without the blanks and control characters at
// its ends, and without tabs and line breaks anywhere.
std::string UrlText(std::string_view value) {
  std::string text;
  for (const char c : Trim(value)) {
    // Removing tabs and line breaks inside the value means a scheme split by a line break, such as
    // "ht\ntp:", is seen as "http" by SchemeOf, as a browser would see it.
    if (c != '\t' && c != '\n' && c != '\r') text += c;
  }
  return text;
}

// The scheme of an address in lower case ("http"), or "" for a relative one.
std::string SchemeOf(std::string_view address) {
  std::size_t end = 0;
  while (end < address.size() &&
         (IsLetter(address[end]) || IsDigit(address[end]) || address[end] == '+' ||
          address[end] == '-' || address[end] == '.')) {
    ++end;
  }
  if (end == 0 || end >= address.size() || address[end] != ':' || !IsLetter(address[0])) return "";
  return Lowered(address.substr(0, end));
}

// The file on this machine that a reference names, relative to `folder`; nothing for a reference
// of another scheme or one that names no file.
std::optional<std::string> LocalFile(const std::string& reference, const std::string& folder) {
  std::string path = reference;
  const std::string scheme = SchemeOf(reference);
  if (!scheme.empty()) {
    if (scheme != "file") return std::nullopt;
    path = reference.substr(scheme.size() + 1);
    if (path.rfind("//", 0) == 0) {
      const std::size_t host_end = path.find('/', 2);
      const std::string host = Lowered(path.substr(2, host_end - 2));
      if (!host.empty() && host != "localhost") return std::nullopt;
      path = host_end == std::string::npos ? std::string() : path.substr(host_end);
    }
  }
  // Query and fragment are cut before decoding, so an encoded "%23" stays part of the file name. A
  // relative "img/a%20b.png" with folder "/p/" becomes "/p/img/a b.png", which relies on the
  // folder's trailing separator.
  path = PercentDecoded(path.substr(0, path.find_first_of("?#")));
  if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
  if (path[0] != '/') path = folder + path;
  return path;
}

std::optional<std::string> RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  // realpath resolves symbolic links and "..", and fails for a missing file. This is what lets
  // Address compare the result by plain prefix.
  if (!::realpath(path.c_str(), resolved)) return std::nullopt;
  return std::string(resolved);
}

// The bytes of a regular file of at most `limit` bytes; nothing for anything else (a folder, a
// device, a pipe that would block, a file that cannot be read).
std::optional<std::string> RegularFileBytes(const std::string& path, std::size_t limit) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer. The size to read comes from
  // fstat, so a file that shrinks during the read leaves got short and yields nothing, and a file
  // that grows is read only up to the size fstat gave.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<std::string> bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uint64_t>(info.st_size) <= limit) {
    std::string read(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < read.size()) {
      const ssize_t n = ::read(fd, read.data() + got, read.size() - got);
      // An interrupted read is retried; end of file or an error stops the loop.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    if (got == read.size()) bytes = std::move(read);
  }
  ::close(fd);
  return bytes;
}

// The pictures of the page, as data: addresses: each file read and encoded once.
class Pictures {
 public:
  Pictures(const std::string& page_folder, const std::string& pictures_folder)
      : page_folder_(page_folder) {
    // The folder is resolved once and given a trailing "/", so "/decks2/a.png" does not pass as
    // inside "/decks". If the folder cannot be resolved, the field stays empty and every file
    // reference is refused.
    if (const auto real = RealPath(pictures_folder)) pictures_folder_ = *real + "/";
  }

  // The data: address of the picture a reference names, or nothing.
  std::optional<std::string> Address(std::string_view value) {
    const std::string reference = UrlText(value);
    if (SchemeOf(reference) == "data") {
      // A picture that is already data stays if it is one of the raster kinds.
      const std::string head = Lowered(reference.substr(0, 32));
      for (const char* kind : {"data:image/jpeg;", "data:image/png;", "data:image/gif;",
                               "data:image/webp;", "data:image/bmp;"}) {
        if (head.rfind(kind, 0) == 0) return kind + reference.substr(std::strlen(kind));
      }
      return std::nullopt;
    }
    const std::optional<std::string> file = LocalFile(reference, page_folder_);
    if (!file || pictures_folder_.empty()) return std::nullopt;
    const std::optional<std::string> real = RealPath(*file);
    // The check runs on the resolved path, so a link inside the pictures folder that points
    // elsewhere resolves outside it and is refused.
    if (!real || real->rfind(pictures_folder_, 0) != 0) return std::nullopt;
    const std::string type = PictureMediaType(*real);
    if (type.empty()) return std::nullopt;
    // The cache is keyed by real path and stores failed reads too. A file named through several
    // different relative references is therefore read and counted at most once.
    auto known = embedded_.find(*real);
    if (known == embedded_.end()) {
      std::optional<std::string> address;
      if (const auto bytes = RegularFileBytes(*real, kMaxPictureBytes)) {
        total_ += bytes->size();
        // Exceeding the total abandons the whole export with an AppError, not just this picture.
        if (total_ > kMaxPicturesBytes) {
          throw AppError(
              USER_TEXT("AppError", "The page's pictures are too large to be put into one page"),
              {});
        }
        address = "data:" + type + ";base64," + Base64(*bytes);
      }
      known = embedded_.emplace(*real, std::move(address)).first;
    }
    return known->second;
  }

 private:
  std::string page_folder_;
  std::string pictures_folder_;  // resolved, with its trailing separator; "" when it is missing
  // Real path of each picture file looked up, mapped to its data: address or to nothing when it
  // could not be read.
  std::map<std::string, std::optional<std::string>> embedded_;
  std::size_t total_ = 0;
};

// What becomes of an element of the page.
enum class Kept {
  kElement,  // the element with the attributes that are let through, and its content
  kContent,  // its content only (an element of no use in a page that is only read)
  kNothing,  // neither (scripts, frames, objects, forms' controls, foreign markup, ...)
};

// A tag in neither list, including one the parser does not know, falls to kContent. The element's
// tags vanish, but its children are still walked.
Kept KeptAs(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_HTML:
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_BODY:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_A:
    case GUMBO_TAG_ABBR:
    case GUMBO_TAG_ACRONYM:
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_B:
    case GUMBO_TAG_BDI:
    case GUMBO_TAG_BDO:
    case GUMBO_TAG_BIG:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_BR:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_CITE:
    case GUMBO_TAG_CODE:
    case GUMBO_TAG_COL:
    case GUMBO_TAG_COLGROUP:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_DEL:
    case GUMBO_TAG_DFN:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_EM:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FONT:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_HR:
    case GUMBO_TAG_I:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INS:
    case GUMBO_TAG_KBD:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_MARK:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_NOBR:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_P:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_Q:
    case GUMBO_TAG_RP:
    case GUMBO_TAG_RT:
    case GUMBO_TAG_RUBY:
    case GUMBO_TAG_S:
    case GUMBO_TAG_SAMP:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_SMALL:
    case GUMBO_TAG_SPAN:
    case GUMBO_TAG_STRIKE:
    case GUMBO_TAG_STRONG:
    case GUMBO_TAG_SUB:
    case GUMBO_TAG_SUP:
    case GUMBO_TAG_TABLE:
    case GUMBO_TAG_TBODY:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TFOOT:
    case GUMBO_TAG_TH:
    case GUMBO_TAG_THEAD:
    case GUMBO_TAG_TIME:
    case GUMBO_TAG_TR:
    case GUMBO_TAG_TT:
    case GUMBO_TAG_U:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_VAR:
    case GUMBO_TAG_WBR:
      return Kept::kElement;
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_AREA:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_BASE:
    case GUMBO_TAG_BASEFONT:
    case GUMBO_TAG_BGSOUND:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_DATALIST:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_KEYGEN:
    case GUMBO_TAG_LINK:
    case GUMBO_TAG_MAP:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_META:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_OPTGROUP:
    case GUMBO_TAG_OPTION:
    case GUMBO_TAG_OUTPUT:
    case GUMBO_TAG_PARAM:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_TRACK:
    case GUMBO_TAG_VIDEO:
      return Kept::kNothing;
    default:
      return Kept::kContent;
  }
}

// These kept elements are written as "<br />" and similar, with no end tag, and their children are
// not walked.
bool IsVoid(GumboTag tag) {
  return tag == GUMBO_TAG_BR || tag == GUMBO_TAG_COL || tag == GUMBO_TAG_HR ||
         tag == GUMBO_TAG_IMG || tag == GUMBO_TAG_WBR;
}

bool Among(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether the attribute `name` of a `tag` element is one that only presents (sizes, colours,
// alignment, names of places in the page), so that it may stay as it is.
bool Presentational(GumboTag tag, std::string_view name) {
  if (Among(name, {"id", "class", "title", "lang", "dir", "align", "valign", "width", "height",
                   "bgcolor"})) {
    return true;
  }
  switch (tag) {
    case GUMBO_TAG_A:
      return name == "name";
    case GUMBO_TAG_IMG:
      return Among(name, {"alt", "border", "hspace", "vspace"});
    case GUMBO_TAG_TABLE:
      return Among(name, {"border", "cellspacing", "cellpadding", "summary", "rules", "frame"});
    case GUMBO_TAG_TD:
    case GUMBO_TAG_TH:
      return Among(name, {"colspan", "rowspan", "nowrap", "scope", "abbr"});
    case GUMBO_TAG_BODY:
      return Among(name, {"text", "link", "vlink", "alink"});
    case GUMBO_TAG_FONT:
      return Among(name, {"face", "size", "color"});
    case GUMBO_TAG_HR:
      return Among(name, {"size", "noshade", "color"});
    case GUMBO_TAG_OL:
      return Among(name, {"start", "type", "reversed"});
    case GUMBO_TAG_UL:
      return name == "type";
    case GUMBO_TAG_LI:
      return Among(name, {"value", "type"});
    case GUMBO_TAG_COL:
    case GUMBO_TAG_COLGROUP:
      return name == "span";
    case GUMBO_TAG_BR:
      return name == "clear";
    case GUMBO_TAG_TIME:
      return name == "datetime";
    default:
      return false;
  }
}

// A link that loads nothing until it is followed: to a place in the page, or a web or mail
// address.
bool SafeLink(const std::string& address) {
  // Callers pass the value already run through UrlText. "#top" stays. A relative "page2.html" has
  // scheme "" and is refused, as is any scheme other than the three listed.
  if (address.empty()) return false;
  if (address[0] == '#') return true;
  const std::string scheme = SchemeOf(address);
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// '"' is escaped only in attribute values, which are always written between double quotes. '&',
// '<' and '>' are escaped everywhere.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      default:
        out += c;
    }
  }
}

// Identifiers of a document type declaration that can be written back as they are.
bool PlainIdentifier(const char* text) {
  // Only letters, digits and " -/.:_" pass, so an identifier with a quote or '>' cannot end the
  // quoted identifier or the doctype early. An empty identifier passes.
  return std::all_of(text, text + std::char_traits<char>::length(text), [](char c) {
    return IsLetter(c) || IsDigit(c) || std::string_view(" -/.:_").find(c) != std::string::npos;
  });
}

// Joins only the direct text children; any child element and its text are ignored. Used for the
// content of title and style.
std::string ChildText(const GumboNode& element) {
  std::string text;
  const GumboVector& children = element.v.element.children;
  for (unsigned i = 0; i < children.length; ++i) {
    const auto* child = static_cast<const GumboNode*>(children.data[i]);
    if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE ||
        child->type == GUMBO_NODE_CDATA) {
      text += child->v.text.text;
    }
  }
  return text;
}

// Writes the page again from its tree, keeping what the allowlists let through.
class PageWriter {
 public:
  // Write moves the buffer out, so one writer produces one page.
  explicit PageWriter(Pictures& pictures) : pictures_(pictures) {}

  std::string Write(const HtmlTree& tree) {
    const GumboDocument& document = tree.Document().v.document;
    // The doctype is written only for the name "html". The public identifier is followed by the
    // system one when both are present, and a system identifier alone is written with SYSTEM.
    if (document.has_doctype && Lowered(document.name) == "html" &&
        PlainIdentifier(document.public_identifier) &&
        PlainIdentifier(document.system_identifier)) {
      out_ += "<!DOCTYPE html";
      if (*document.public_identifier) {
        out_ += std::string(" PUBLIC \"") + document.public_identifier + "\"";
        if (*document.system_identifier) {
          out_ += std::string(" \"") + document.system_identifier + "\"";
        }
      } else if (*document.system_identifier) {
        out_ += std::string(" SYSTEM \"") + document.system_identifier + "\"";
      }
      out_ += ">\n";
    }
    // The tree is walked without recursion: its depth is the page's to choose.
    struct Step {
      const GumboNode* node;
      std::string end_tag;  // written once the node's children are
    };
    std::vector<Step> steps = {{&tree.Root(), std::string()}};
    while (!steps.empty()) {
      Step step = std::move(steps.back());
      steps.pop_back();
      if (!step.node) {
        out_ += step.end_tag;
        continue;
      }
      const GumboNode& node = *step.node;
      if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
        AppendEscaped(out_, node.v.text.text, false);
        continue;
      }
      if (node.type != GUMBO_NODE_ELEMENT) continue;  // comments, templates, foreign CDATA
      const GumboElement& element = node.v.element;
      if (element.tag_namespace != GUMBO_NAMESPACE_HTML) continue;  // SVG, MathML
      const Kept kept = KeptAs(element.tag);
      if (kept == Kept::kNothing) continue;
      std::string end_tag;
      // When WriteStartTag refuses the element, as for a title outside head or an emptied style,
      // its content is skipped too.
      if (kept == Kept::kElement && !WriteStartTag(node)) continue;
      if (kept == Kept::kElement) {
        if (IsVoid(element.tag) || element.tag == GUMBO_TAG_STYLE ||
            element.tag == GUMBO_TAG_TITLE) {
          continue;  // their content is written with the start tag
        }
        end_tag = std::string("</") + gumbo_normalized_tagname(element.tag) + ">";
        // A line break after the end of head mirrors the one written after its start tag and meta
        // lines.
        if (element.tag == GUMBO_TAG_HEAD) end_tag += "\n";
      }
      steps.push_back({nullptr, std::move(end_tag)});
      // Children are pushed last first, so the first child is popped first. For <p>a<b>c</b></p>,
      // the output order is "<p>", "a", "<b>", "c", "</b>", "</p>".
      for (unsigned i = element.children.length; i-- > 0;) {
        steps.push_back({static_cast<const GumboNode*>(element.children.data[i]), std::string()});
      }
    }
    // Every "\n" written, in text and in tags alike, becomes "\r\n".
    return ReplaceAll(std::move(out_), "\n", "\r\n");
  }

 private:
  // Writes the start tag of a kept element (with the content of a style or a title); false when
  // the element is left out after all.
  bool WriteStartTag(const GumboNode& node) {
    const GumboElement& element = node.v.element;
    const std::string name = gumbo_normalized_tagname(element.tag);
    // A title is kept only as a direct child of head; anywhere else it is dropped along with its
    // text.
    const bool in_head = node.parent && node.parent->type == GUMBO_NODE_ELEMENT &&
                         node.parent->v.element.tag == GUMBO_TAG_HEAD;
    if (element.tag == GUMBO_TAG_TITLE) {
      if (!in_head) return false;
      out_ += "<title>";
      AppendEscaped(out_, ChildText(node), false);
      out_ += "</title>\n";
      return true;
    }
    if (element.tag == GUMBO_TAG_STYLE) {
      const std::string css = SafeStyleSheet(ChildText(node));
      // A style sheet with nothing safe left is left out entirely rather than written empty.
      if (css.empty()) return false;
      out_ += "<style type=\"text/css\">\n" + css + "</style>\n";
      return true;
    }
    out_ += "<" + name;
    const GumboVector& attributes = element.attributes;
    for (unsigned i = 0; i < attributes.length; ++i) {
      const auto* attribute = static_cast<const GumboAttribute*>(attributes.data[i]);
      const std::string attribute_name = attribute->name;
      const std::optional<std::string> value =
          KeptValue(element.tag, attribute_name, attribute->value);
      if (!value) continue;
      out_ += " " + attribute_name + "=\"";
      AppendEscaped(out_, *value, true);
      out_ += "\"";
    }
    out_ += IsVoid(element.tag) ? " />" : ">";
    if (element.tag == GUMBO_TAG_HTML || element.tag == GUMBO_TAG_HEAD) out_ += "\n";
    if (element.tag == GUMBO_TAG_HEAD) {
      // The policy meta is written right after the head's start tag, so it precedes everything
      // else in head. Both meta lines are the page's only declarations, since every meta element
      // is dropped. The charset matches the UTF-8 conversion done before parsing.
      out_ += std::string("<meta http-equiv=\"Content-Security-Policy\" content=\"") +
              kExportedPagePolicy + "\" />\n";
      out_ += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\n";
    }
    // The parser drops a line break that directly follows these start tags.
    if ((element.tag == GUMBO_TAG_PRE || element.tag == GUMBO_TAG_LISTING) &&
        element.children.length > 0) {
      const auto* first = static_cast<const GumboNode*>(element.children.data[0]);
      if ((first->type == GUMBO_NODE_TEXT || first->type == GUMBO_NODE_WHITESPACE) &&
          first->v.text.text[0] == '\n') {
        out_ += "\n";
      }
    }
    return true;
  }

  // The value an attribute keeps in the exported page, or nothing when it is left out.
  std::optional<std::string> KeptValue(GumboTag tag, const std::string& name,
                                       const std::string& value) {
    // On html only xmlns with the XHTML namespace, lang and dir stay; even id or class are dropped
    // there.
    if (tag == GUMBO_TAG_HTML) {
      if (name == "xmlns" && value == kXhtmlNamespace) return value;
      if (name == "lang" || name == "dir") return value;
      return std::nullopt;
    }
    // A style attribute on any kept element keeps only its safe declarations, or goes when none
    // remain.
    if (name == "style") {
      std::string declarations = SafeDeclarations(value);
      if (declarations.empty()) return std::nullopt;
      return declarations;
    }
    // When Pictures gives nothing, the src is dropped and the img stays without it.
    if (tag == GUMBO_TAG_IMG && name == "src") return pictures_.Address(value);
    if (name == "background" &&
        (tag == GUMBO_TAG_BODY || tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_TD ||
         tag == GUMBO_TAG_TH || tag == GUMBO_TAG_TR)) {
      return pictures_.Address(value);
    }
    if (tag == GUMBO_TAG_A && name == "href") {
      const std::string address = UrlText(value);
      if (!SafeLink(address)) return std::nullopt;
      const std::string scheme = SchemeOf(address);
      // Only the scheme is lower-cased, so "MAILTO:x" becomes "mailto:x". A "#place" has scheme ""
      // and is kept unchanged.
      return scheme + address.substr(scheme.size());  // the scheme in lower case
    }
    if (Presentational(tag, name)) return value;
    return std::nullopt;
  }

  Pictures& pictures_;
  std::string out_;
};

}  // namespace

// Each 3 bytes give 4 digits, so "Man" (0x4D616E) becomes "TWFu". A remainder of 1 byte gives two
// digits and "==" ("M" becomes "TQ=="), and a remainder of 2 bytes gives three digits and "="
// ("Ma" becomes "TWE="). The reserve, (n+2)/3*4, is exact, for example 8 for n = 4.
std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned value = static_cast<unsigned char>(bytes[i]) << 16 |
                           static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[value >> 18 & 63];
    out += kDigits[value >> 12 & 63];
    out += kDigits[value >> 6 & 63];
    out += kDigits[value & 63];
  }
  if (const std::size_t rest = bytes.size() - i; rest > 0) {
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kDigits[value >> 18 & 63];
    out += kDigits[value >> 12 & 63];
    out += rest == 2 ? kDigits[value >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::string PictureMediaType(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // Only an extension of the last path component counts. "/a.b/c" has its dot before the last
  // slash and gives "", while "/a/B.JPG" gives "image/jpeg" through the lower-cased lookup.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return "";
  static const std::map<std::string, std::string> kTypes = {
      {"jpg", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"png", "image/png"},
      {"gif", "image/gif"},  {"bmp", "image/bmp"},   {"webp", "image/webp"}};
  const auto type = kTypes.find(Lowered(path.substr(dot + 1)));
  return type == kTypes.end() ? "" : type->second;
}

std::string SelfContainedPage(std::string_view page, const std::string& page_folder,
                              const std::string& pictures_folder) {
  // The size is checked on the raw bytes, before decoding or parsing.
  if (page.size() > kMaxPageBytes) throw PageTooComplex();
  const HtmlTree tree(PageBytesToUtf8(page, DeclaredCodePage(page)));
  // A fresh Pictures per export, so its cache and its running total cover this page only.
  Pictures pictures(page_folder, pictures_folder);
  return PageWriter(pictures).Write(tree);
}

}  // namespace sibylon
