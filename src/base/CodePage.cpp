#include "base/CodePage.h"

#include <sys/stat.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/AppError.h"
#include "base/FileBytes.h"

namespace sibylon {
namespace {

// Whether `path` is a file that could be replaced and already holds `bytes`: the same page need
// not be written and flushed to the disk again (a start writes the same previews as the last).
bool HoldsBytes(const std::string& path, std::string_view bytes) {
  struct stat file;
  if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || (file.st_mode & S_IWUSR) == 0 ||
      static_cast<std::uint64_t>(file.st_size) != bytes.size()) {
    return false;
  }
  try {
    return ReadFileBytes(path) == bytes;
  } catch (const AppError&) {
    return false;
  }
}

std::string Lowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

bool IsUtf8(std::string_view code_page) {
  const std::string name = Lowered(code_page);
  return name == "utf-8" || name == "utf8";
}

struct CloseConverter {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, CloseConverter>;

// ICU's converter for a code page as a browser reads the name, or none for an unknown name.
Converter Open(std::string_view code_page) {
  std::string name = Lowered(code_page);
  // Browsers read every Latin-1 label as windows-1252 (the WHATWG Encoding Standard).
  if (name == "iso-8859-1" || name == "latin1" || name == "us-ascii" || name == "ascii") {
    name = "windows-1252";
  }
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status)) return nullptr;
  return converter;
}

}  // namespace

std::string PageBytesIn(std::string_view utf8, std::string_view code_page) {
  if (IsUtf8(code_page)) return std::string(utf8);
  const Converter target = Open(code_page);
  const Converter source = Open("UTF-8");
  if (!target || !source) return std::string(utf8);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setFromUCallBack(target.get(), UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr,
                        nullptr, &status);
  // A character becomes at most one reference of 10 bytes ("&#1114111;").
  std::string out(utf8.size() * 10 + 16, '\0');
  char* target_at = out.data();
  const char* source_at = utf8.data();
  ucnv_convertEx(target.get(), source.get(), &target_at, out.data() + out.size(), &source_at,
                 utf8.data() + utf8.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                 &status);
  if (U_FAILURE(status)) return std::string(utf8);
  out.resize(static_cast<std::size_t>(target_at - out.data()));
  return out;
}

std::string PageBytesToUtf8(std::string_view bytes, std::string_view code_page) {
  if (IsUtf8(code_page)) return std::string(bytes);
  const Converter source = Open(code_page);
  const Converter target = Open("UTF-8");
  if (!source || !target) return std::string(bytes);
  // A single byte becomes at most 3 bytes of UTF-8.
  std::string out(bytes.size() * 3 + 16, '\0');
  UErrorCode status = U_ZERO_ERROR;
  char* target_at = out.data();
  const char* source_at = bytes.data();
  ucnv_convertEx(target.get(), source.get(), &target_at, out.data() + out.size(), &source_at,
                 bytes.data() + bytes.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                 &status);
  if (U_FAILURE(status)) return std::string(bytes);
  out.resize(static_cast<std::size_t>(target_at - out.data()));
  return out;
}

std::string DeclaredCodePage(std::string_view page) {
  const std::string head = Lowered(page.substr(0, 1024));
  const std::size_t at = head.find("charset=");
  if (at == std::string::npos) return std::string();
  std::size_t start = at + 8;
  if (start < head.size() && (head[start] == '"' || head[start] == '\'')) ++start;
  std::size_t end = start;
  while (end < head.size() &&
         ((head[end] >= 'a' && head[end] <= 'z') || (head[end] >= '0' && head[end] <= '9') ||
          head[end] == '-' || head[end] == '_' || head[end] == ':' || head[end] == '.')) {
    ++end;
  }
  return head.substr(start, end - start);
}

void WritePageFile(const std::string& path, const Lines& page) {
  const std::string text = JoinLines(page);
  const std::string bytes = PageBytesIn(text, DeclaredCodePage(text));
  if (HoldsBytes(path, bytes)) return;
  SaveToFile(path, bytes);
}

}  // namespace sibylon
