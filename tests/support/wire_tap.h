#pragma once

#include <map>
#include <string>

#include "platform/net/frames/event.h"
#include "server/net/traffic.h"
#include "support/test_server.h"

namespace tavlora::testing {

// Sits between a running server and its phones for as long as it lives.
class WireTap : public server::TrafficHandler {
 public:
  explicit WireTap(TestServer& server) : server_(server), service_(server.Intercept(*this)) {}
  WireTap(const WireTap&) = delete;
  virtual ~WireTap() { server_.Intercept(service_); }

  // The content of the latest event of each code that a phone has raised.
  std::map<int, std::string> last;
  // How often each address was asked for.
  std::map<std::string, int> fetched;
  bool fails_http = false;

 private:
  void Connected(server::PhoneId phone, const std::string& address) override {
    service_.Connected(phone, address);
  }
  void Disconnected(server::PhoneId phone) override { service_.Disconnected(phone); }
  void Received(server::PhoneId phone, std::string_view frame) override {
    if (const auto event = net::ReadEvent(frame)) last[event->code] = event->content;
    service_.Received(phone, frame);
  }
  void Serve(server::WebRequest request, std::function<void(server::WebReply)> answer) override {
    ++fetched[request.target];
    if (fails_http) return answer({.status = 500});
    service_.Serve(std::move(request), std::move(answer));
  }

  TestServer& server_;
  server::TrafficHandler& service_;
};

}  // namespace tavlora::testing
