#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "server/service.h"

namespace tavlora::fuzz {

// The service behind the sockets, in memory, with four guests logged in. It aborts when the server
// sends what no phone can read or what is secret, and when rooms or gold are left over at the end.
class ServerRig final : server::Lines {
 public:
  static constexpr int kPhones = 4;
  using Step = std::function<void(int phone, std::string_view text)>;

  explicit ServerRig(bool referee);
  ~ServerRig();

  // An input is a script. A line's first character picks the phone, and the rest goes to `step`
  // unless it is "wait SECONDS" or "drop", after which the phone connects again.
  void Play(const std::uint8_t* data, std::size_t size, const Step& step);

  void Say(int phone, const std::string& frame);
  void Say(int phone, const net::Request& request) { Say(phone, net::WriteRequest(request)); }
  // With the phone's token.
  void Request(int phone, server::WebRequest request);

 private:
  struct Guest {
    server::PhoneId line = server::kNoPhone;
    std::string token;
  };

  void Send(server::PhoneId line, const server::Frame& frame) override;
  void HangUp(server::PhoneId, std::string_view) override {}
  void Connect(int phone);
  void Wait(std::chrono::seconds time);
  void CheckKeepsTokens(std::string_view text) const;
  std::unique_ptr<server::backend::Backend> OpenBackend();

  server::Time now_ = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1);
  server::PhoneId last_line_ = server::kNoPhone;
  std::array<Guest, kPhones> guests_;
  server::backend::Backend* backend_ = nullptr;
  server::Service service_;
};

// Removes the first word and the space after it.
std::string TakeWord(std::string_view& text);

}  // namespace tavlora::fuzz
