#pragma once

#include <memory>
#include <string>

#include "platform/json/result.h"
#include "platform/json/string_map.h"

namespace tavlora::net {

// One HTTP request, under way from the moment it is made and abandoned when it is destroyed. It
// takes http and https addresses only, and a reply of bounded size. Requests to our own server
// carry the login token.
//
//   const HttpRequest request = HttpRequest::Get(url);
//   while (!request.IsDone()) co_await NextFrame();
class HttpRequest {
 public:
  static HttpRequest Get(const std::string& url);
  static HttpRequest Post(const std::string& url, const json::StringMap& form);

  bool IsDone() const;
  // Once done: the body, or the text of a transport failure or an error status.
  const Result<std::string>& Reply() const;

 private:
  class Transfer;
  explicit HttpRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

  std::shared_ptr<Transfer> transfer_;
};

}  // namespace tavlora::net
