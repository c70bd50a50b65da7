#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavlora::server::backend {

std::uint32_t RandomBelow(std::uint32_t bound);
std::string RandomText(std::size_t length, std::string_view alphabet);
std::string RandomToken();

// For secrets that are random already, such as tokens and device ids: guessing them is hopeless,
// so the hash may be fast.
class KeyedHash {
 public:
  explicit KeyedHash(std::string key) : key_(std::move(key)) {}
  std::string operator()(std::string_view secret) const;

 private:
  std::string key_;
};

// For secrets that people choose. Slow on purpose.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace tavlora::server::backend
