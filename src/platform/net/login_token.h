#pragma once

#include <filesystem>
#include <string>

namespace tavlora::net {

// Proves to one server who this phone is. It outlives a run, and no other server gets to see it.
class LoginToken {
 public:
  LoginToken(std::filesystem::path file, std::string server);

  // Empty before the first login.
  const std::string& Get() const { return token_; }
  void Set(std::string token);

 private:
  const std::filesystem::path file_;
  const std::string server_;
  std::string token_;
};

}  // namespace tavlora::net
