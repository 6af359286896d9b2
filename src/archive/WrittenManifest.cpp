#include "archive/WrittenManifest.h"

#include <cstdint>
#include <string>

namespace sibylon {
namespace {

// The text of a written manifest, read from the front; each step takes what it expects or fails
// (and then the whole text is toml++'s to read).
class ManifestCursor {
 public:
  explicit ManifestCursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }

  bool Take(std::string_view expected) {
    if (text_.substr(at_, expected.size()) != expected) return false;
    at_ += expected.size();
    return true;
  }

  // `key = "value"` and the line's end.
  bool StringLine(std::string_view key, std::string& value) {
    return Take(key) && Take(" = ") && String(value) && Take("\n");
  }

  // `key = 123` and the line's end.
  bool IntegerLine(std::string_view key, std::uint64_t& value) {
    return Take(key) && Take(" = ") && Integer(value) && Take("\n");
  }

  // A TOML basic string, with its quotes.
  bool String(std::string& value) {
    if (!Take("\"")) return false;
    value.clear();
    while (at_ < text_.size()) {
      const auto byte = static_cast<unsigned char>(text_[at_]);
      if (byte == '"') {
        ++at_;
        return true;
      }
      if (byte == '\\') {
        if (!Escape(value)) return false;
      } else if (byte < 0x80) {
        // Control characters but tab are written escaped.
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f) return false;
        value += static_cast<char>(byte);
        ++at_;
      } else {
        const std::size_t length = Utf8Length(text_.substr(at_));
        if (length == 0) return false;
        value.append(text_.substr(at_, length));
        at_ += length;
      }
    }
    return false;
  }

  // A decimal integer as TOML writes a non-negative one plainly: no sign, no leading zero, no "_".
  // Up to 18 digits, which no int64 overflows.
  bool Integer(std::uint64_t& value) {
    const std::size_t start = at_;
    value = 0;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      if (at_ - start == 18) return false;
      value = value * 10 + static_cast<std::uint64_t>(text_[at_] - '0');
      ++at_;
    }
    const std::size_t digits = at_ - start;
    return digits == 1 || (digits > 1 && text_[start] != '0');
  }

 private:
  bool Escape(std::string& value) {
    if (at_ + 1 >= text_.size()) return false;
    const char kind = text_[at_ + 1];
    at_ += 2;
    switch (kind) {
      case '"':
      case '\\':
        value += kind;
        return true;
      case 'b':
        value += '\b';
        return true;
      case 't':
        value += '\t';
        return true;
      case 'n':
        value += '\n';
        return true;
      case 'f':
        value += '\f';
        return true;
      case 'r':
        value += '\r';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    std::uint32_t code = 0;
    for (int digit = 0; digit < 4; ++digit, ++at_) {
      if (at_ >= text_.size()) return false;
      const char c = text_[at_];
      std::uint32_t nibble = 0;
      if (c >= '0' && c <= '9') {
        nibble = static_cast<std::uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        nibble = static_cast<std::uint32_t>(c - 'a' + 10);
      } else if (c >= 'A' && c <= 'F') {
        nibble = static_cast<std::uint32_t>(c - 'A' + 10);
      } else {
        return false;
      }
      code = code * 16 + nibble;
    }
    if (code >= 0xD800 && code <= 0xDFFF) return false;  // TOML refuses surrogates
    if (code < 0x80) {
      value += static_cast<char>(code);
    } else if (code < 0x800) {
      value += static_cast<char>(0xC0 | (code >> 6));
      value += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      value += static_cast<char>(0xE0 | (code >> 12));
      value += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      value += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  // The length of the well-formed UTF-8 sequence of more than one byte that `bytes` starts with
  // (no overlong form, no surrogate, nothing beyond U+10FFFF), or 0.
  static std::size_t Utf8Length(std::string_view bytes) {
    const auto at = [&](std::size_t i) {
      return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
    };
    const auto follows = [&](std::size_t i) { return (at(i) & 0xC0) == 0x80; };
    const unsigned lead = at(0);
    const unsigned second = at(1);
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
      const bool second_ok = lead == 0xE0   ? second >= 0xA0 && second <= 0xBF
                             : lead == 0xED ? second >= 0x80 && second <= 0x9F
                                            : follows(1);
      return second_ok && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
      const bool second_ok = lead == 0xF0   ? second >= 0x90 && second <= 0xBF
                             : lead == 0xF4 ? second >= 0x80 && second <= 0x8F
                                            : follows(1);
      return second_ok && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<BackupManifest> ReadWrittenManifest(std::string_view text) {
  ManifestCursor cursor(text);
  BackupManifest manifest;
  std::string program;
  std::uint64_t format = 0;
  if (!cursor.Take(kManifestComment) || !cursor.StringLine("created", manifest.created)) {
    return std::nullopt;
  }
  const bool no_files = cursor.Take("files = []\n");
  if (!cursor.Take("folders = [")) return std::nullopt;
  if (!cursor.Take("]\n")) {
    do {
      std::string folder;
      if (!cursor.Take(manifest.folders.empty() ? " " : ", ") || !cursor.String(folder)) {
        return std::nullopt;
      }
      manifest.folders.push_back(std::move(folder));
    } while (!cursor.Take(" ]\n"));
  }
  if (!cursor.IntegerLine("format", format) || format < 1 ||
      format > static_cast<std::uint64_t>(kBackupFormat) ||
      !cursor.StringLine("program", program) ||
      !cursor.StringLine("program_version", manifest.program_version)) {
    return std::nullopt;
  }
  manifest.format = static_cast<int>(format);
  while (!cursor.AtEnd()) {
    BackupFile file;
    if (no_files || !cursor.Take("\n[[files]]\n") || !cursor.StringLine("path", file.path) ||
        !cursor.StringLine("sha256", file.sha256) || !cursor.IntegerLine("size", file.size)) {
      return std::nullopt;
    }
    manifest.files.push_back(std::move(file));
  }
  // Without "files = []" a manifest must list a file: no "files" at all is toml++'s to refuse.
  if (!no_files && manifest.files.empty()) return std::nullopt;
  return manifest;
}

}  // namespace sibylon
