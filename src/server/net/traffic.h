#pragma once

// What passes between the sockets and the service behind them.

#include <functional>
#include <string>
#include <string_view>

#include "server/rooms/outbox.h"

namespace tavlora::server {

struct WebRequest {
  std::string method;
  std::string target;
  std::string body;
  std::string token;
  // Of the client; empty for one on this machine that came through no proxy.
  std::string address;
};

struct WebReply {
  int status = 200;
  std::string content_type = "text/plain";
  std::string body;
  // Set by a login.
  std::string token;
};

// The way to the phones. Like Send, HangUp never calls back before it returns.
class Lines : public Outbox {
 public:
  virtual void HangUp(PhoneId phone, std::string_view reason) = 0;

 protected:
  ~Lines() = default;
};

class TrafficHandler {
 public:
  // `address`: of a phone on another machine, perhaps through a reverse proxy on this one; empty
  // for one on this machine.
  virtual void Connected(PhoneId phone, const std::string& address) = 0;
  virtual void Received(PhoneId phone, std::string_view frame) = 0;
  virtual void Disconnected(PhoneId phone) = 0;
  virtual void Serve(WebRequest request, std::function<void(WebReply)> answer) = 0;

 protected:
  ~TrafficHandler() = default;
};

}  // namespace tavlora::server
