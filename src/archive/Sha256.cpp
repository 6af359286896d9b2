/*
 * Wraps an OpenSSL digest context so one object can hash piece by piece, file after file: Start
 * resets it, Add feeds bytes, Hex finishes and formats. The SHA-256 implementation is fetched
 * once, in a function-local static.
 */
#include "archive/Sha256.h"

#include <openssl/evp.h>

#include "base/AppError.h"

namespace sibylon {
namespace {

[[noreturn]] void Sha256Missing() { throw AppError("SHA-256 is not available"); }

const EVP_MD* Sha256Digest() {
  // If the fetch fails the static stays null, so every later Start fails again instead of fetching
  // once more.
  static EVP_MD* const digest = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  if (digest == nullptr) Sha256Missing();
  return digest;
}

}  // namespace

void Sha256::Free::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

Sha256::Sha256() : context_(EVP_MD_CTX_new()) {
  if (!context_) Sha256Missing();
}

Sha256::~Sha256() = default;

void Sha256::Start() {
  if (EVP_DigestInit_ex(context_.get(), Sha256Digest(), nullptr) != 1) Sha256Missing();
}

void Sha256::Add(const char* data, std::size_t size) {
  if (EVP_DigestUpdate(context_.get(), data, size) != 1) Sha256Missing();
}

std::string Sha256::Hex() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context_.get(), digest, &length) != 1) Sha256Missing();
  static constexpr char kHex[] = "0123456789abcdef";
  // For SHA-256 `length` is 32, giving 64 digits; a byte 0xa7 becomes "a7", high half first.
  std::string hex(2 * length, '0');
  for (unsigned int i = 0; i < length; ++i) {
    hex[2 * i] = kHex[digest[i] >> 4];
    hex[2 * i + 1] = kHex[digest[i] & 15];
  }
  return hex;
}

}  // namespace sibylon
