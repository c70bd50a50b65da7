#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/net/traffic.h"
#include "support/phone.h"
#include "support/test_server.h"

namespace tavlora::soak {

// Sits between the server's sockets and its service, and holds back what a jammed connection
// says, even that it has ended.
class BadLines final : private server::TrafficHandler {
 public:
  explicit BadLines(testing::TestServer& server) : server_(server) {}

  // After each start of the server.
  void Install();
  // Of the phone's present connection, which it must have.
  server::PhoneId Jam(testing::Phone& phone);
  // What was held arrives at once. If the connection has ended meanwhile, it is lost instead.
  void Clear(server::PhoneId line);

 private:
  struct Held {
    std::vector<std::string> frames;
    bool ended = false;
  };

  void Connected(server::PhoneId line, const std::string& address) override {
    service_->Connected(line, address);
  }
  void Received(server::PhoneId line, std::string_view frame) override;
  void Disconnected(server::PhoneId line) override;
  void Serve(server::WebRequest request, std::function<void(server::WebReply)> answer) override {
    service_->Serve(std::move(request), std::move(answer));
  }

  testing::TestServer& server_;
  server::TrafficHandler* service_ = nullptr;
  server::PhoneId last_speaker_ = server::kNoPhone;
  std::map<server::PhoneId, Held> jammed_;
};

}  // namespace tavlora::soak
