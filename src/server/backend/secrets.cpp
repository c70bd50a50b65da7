/*
 * Wraps libsodium for random values, keyed hashes and password hashes. Each function that needs
 * the library first calls StartSodium, so callers need no set-up of their own. Binary results
 * leave here as lowercase hex, and password hashes as libsodium's own text.
 */
#include "server/backend/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace tavlora::server::backend {
namespace {

using Bytes = std::array<unsigned char, 32>;

// Argon2id with two passes over 19 MiB.
constexpr unsigned kPasswordPasses = 2;
constexpr std::size_t kPasswordMemory = 19 << 20;

void StartSodium() {
  // sodium_init gives 0 the first time, 1 when it has already run and -1 on failure. The static
  // keeps the outcome for later calls.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium does not start");
}

std::string Hex(const Bytes& bytes) {
  // Two digits for each of the 32 bytes and the closing zero: 65 characters.
  char hex[2 * sizeof(Bytes) + 1];
  return sodium_bin2hex(hex, sizeof hex, bytes.data(), bytes.size());
}

const unsigned char* Raw(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::uint32_t RandomBelow(std::uint32_t bound) {
  StartSodium();
  return randombytes_uniform(bound);
}

std::string RandomText(std::size_t length, std::string_view alphabet) {
  std::string text(length, ' ');
  // The alphabet must not be empty, as there would be no character to take.
  for (char& character : text) character = alphabet[RandomBelow(alphabet.size())];
  return text;
}

std::string RandomToken() {
  StartSodium();
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

std::string KeyedHash::operator()(std::string_view secret) const {
  StartSodium();
  Bytes hash;
  // A key from RandomToken has 64 characters, which is the longest that this function takes.
  crypto_generichash(hash.data(), hash.size(), Raw(secret), secret.size(), Raw(key_), key_.size());
  return Hex(hash);
}

std::string HashPassword(std::string_view password) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), kPasswordPasses, kPasswordMemory)) {
    throw std::runtime_error("no memory for a password hash");
  }
  // The text holds the salt and the cost as well, so PasswordMatches needs nothing else, and
  // hashes made at another cost still verify.
  return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  StartSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace tavlora::server::backend
