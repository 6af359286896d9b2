#include "reading/MarkupText.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/TextReplace.h"
#include "reading/HtmlTree.h"

namespace sibylon {

namespace {

// What the parser makes of `text` (no NUL in it), with its table, the one browsers use.
std::string ReadByParser(std::string_view text) {
  // Text only: with every "<" written as a reference the parser meets no tag.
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

bool IsNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the reference that ends with ";" at the start of `text` ("&eacute;", "&#233;",
// "&#xE9;"): "&", an optional "#", letters and digits, ";". 0 where `text` starts none.
std::size_t ClosedReference(std::string_view text) {
  constexpr std::size_t kLongest = 40;  // longer than every name of the table
  std::size_t at = 1;
  if (at < text.size() && text[at] == '#') ++at;
  const std::size_t name = at;
  while (at < text.size() && at < kLongest && IsNameCharacter(text[at])) ++at;
  return at > name && at < text.size() && text[at] == ';' ? at + 1 : 0;
}

const std::string* RememberedReferenceOfAll(std::string_view reference);

// A reference closed by ";" is read by the parser alike wherever it stands in text: it looks
// only at the characters after the "&" up to the ";" (the longest name of its table that they
// begin with, or the number). So each is read by the parser once and remembered (a few hundred
// at most in practice; no more than 4,096 are kept).
const std::string* RememberedReference(std::string_view reference) {
  // The few references a thread meets again and again are kept by it as well, so that most are
  // found without the lock (or a copy of the reference made to look it up). They point into the
  // table below, whose elements stay where they are and are never removed.
  thread_local std::vector<std::pair<std::string, const std::string*>> recent;
  for (const auto& [known, read] : recent) {
    if (known == reference) return read;
  }
  const std::string* const read = RememberedReferenceOfAll(reference);
  if (read != nullptr && recent.size() < 32) recent.emplace_back(std::string(reference), read);
  return read;
}

const std::string* RememberedReferenceOfAll(std::string_view reference) {
  static std::mutex lock;
  static std::unordered_map<std::string, std::string> read;
  const std::lock_guard<std::mutex> held(lock);
  if (const auto known = read.find(std::string(reference)); known != read.end()) {
    return &known->second;
  }
  if (read.size() >= 4096) return nullptr;
  // (Elements of an unordered_map stay where they are.)
  return &read.emplace(std::string(reference), ReadByParser(reference)).first->second;
}

// Whether `text` is UTF-8 as the parser takes it whole: no byte of an ill-formed sequence (each
// of which it reads as U+FFFD), no surrogate, nothing above U+10FFFF.
bool WellFormedUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      ++at;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
      if (byte == 0xE0) low = 0xA0;
      if (byte == 0xED) high = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
      if (byte == 0xF0) low = 0x90;
      if (byte == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    if (at + length > text.size()) return false;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high) return false;
    for (std::size_t i = 2; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if (next < 0x80 || next > 0xBF) return false;
    }
    at += length;
  }
  return true;
}

// The references stored texts hold, read as the parser reads them; nothing when the text holds a
// "&" that is no reference closed by ";". Where it holds only the most common ones, the other
// characters are kept as they are; a reference beyond those is read here only in well-formed
// UTF-8, as the parser keeps every other character of such a text.
std::optional<std::string> ClosedReferencesRead(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kCommon[] = {
      {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},         {"&quot;", "\""},
      {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"}};
  std::string out;
  out.reserve(text.size());
  // The parser reads line ends as LF (in the text, not in what a reference gives).
  const auto append = [&out](std::string_view chunk) {
    if (chunk.find('\r') == std::string_view::npos) {
      out.append(chunk);
      return;
    }
    for (std::size_t i = 0; i < chunk.size(); ++i) {
      if (chunk[i] != '\r') {
        out += chunk[i];
        continue;
      }
      out += '\n';
      if (i + 1 < chunk.size() && chunk[i + 1] == '\n') ++i;
    }
  };
  bool well_formed = false;  // found so
  std::size_t from = 0;
  for (std::size_t amp = text.find('&'); amp != std::string_view::npos;
       amp = text.find('&', from)) {
    append(text.substr(from, amp - from));
    const std::string_view rest = text.substr(amp);
    const std::size_t length = ClosedReference(rest);
    if (length == 0) return std::nullopt;
    const std::string_view reference = rest.substr(0, length);
    const auto common = std::find_if(std::begin(kCommon), std::end(kCommon),
                                     [&](const auto& item) { return item.first == reference; });
    if (common != std::end(kCommon)) {
      out += common->second;
    } else {
      if (!well_formed) {
        if (!WellFormedUtf8(text)) return std::nullopt;
        well_formed = true;
      }
      const std::string* character = RememberedReference(reference);
      if (character == nullptr) return std::nullopt;
      out += *character;
    }
    from = amp + length;
  }
  append(text.substr(from));
  return out;
}

}  // namespace

std::string DecodeCharacterReferences(std::string_view text) {
  if (text.find('\0') == std::string_view::npos) {
    if (text.find('&') == std::string_view::npos && text.find('\r') == std::string_view::npos) {
      return std::string(text);
    }
    if (std::optional<std::string> read = ClosedReferencesRead(text)) return std::move(*read);
  }
  return ReadByParser(text);
}

}  // namespace sibylon
