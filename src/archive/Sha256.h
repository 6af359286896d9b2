#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace sibylon {

// The SHA-256 of the bytes given to it, a piece at a time, from OpenSSL's libcrypto. The digest's
// implementation is looked up once for the program (OpenSSL 3 otherwise looks it up at every
// start, which at a hundred thousand small files costs more than hashing them), and one object
// serves file after file.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;

  void Start();
  void Add(const char* data, std::size_t size);
  // The digest of what was added since Start, as 64 lower-case hex digits.
  std::string Hex();

  // The digest of `bytes` at once.
  std::string HexOf(std::string_view bytes) {
    Start();
    Add(bytes.data(), bytes.size());
    return Hex();
  }

 private:
  struct Free {
    void operator()(evp_md_ctx_st* context) const;
  };
  std::unique_ptr<evp_md_ctx_st, Free> context_;
};

}  // namespace sibylon
