#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "fuzz/rewindable_backend.h"
#include "server/service.h"

namespace tavlora::fuzz {

// The service behind the sockets, in memory, with four guests logged in and a league about to be
// played. It aborts when the server sends what no phone can read or what is secret, and when rooms
// or gold are left over after a script.
class ServerRig final : server::Lines {
 public:
  static constexpr int kPhones = 4;
  using Step = std::function<void(int phone, std::string_view text)>;

  explicit ServerRig(bool referee);

  // Each script starts from the same state. A line's first character picks the phone, and the rest
  // goes to `step` unless it is one of:
  //   wait SECONDS
  //   drop                                the phone connects again
  //   dice DIGITS                         the numbers that are drawn, round and round
  //   call METHOD DATA                    a web-RPC
  //   sit KIND VARIANT SEATS BET NAME     joins or opens the table, and shows the game scene
  // Nobody can guess a code, so $ShareCode, $RoomName, $roomName and $refferCode stand for the last
  // one that a reply has named.
  void Play(std::string_view script, const Step& step);

  void Say(int phone, const std::string& frame);
  void Say(int phone, const net::Request& request) { Say(phone, net::WriteRequest(request)); }
  // With the phone's token.
  void Request(int phone, server::WebRequest request);

  std::function<void(const net::EventView&)> on_event = [](const net::EventView&) {};

 private:
  struct Guest {
    server::PhoneId line = server::kNoPhone;
    std::string token;
  };
  struct State {
    server::Time now = std::chrono::sys_days(std::chrono::year(2026) / 6 / 1) + kLeagueHour;
    std::array<Guest, kPhones> guests;
    std::map<std::string, std::string> codes = {
        {"ShareCode", ""}, {"RoomName", ""}, {"roomName", ""}, {"refferCode", ""}};
    std::string dice = "6415263";
  };
  static constexpr std::chrono::hours kLeagueHour{18};

  void Send(server::PhoneId line, const server::Frame& frame) override;
  void HangUp(server::PhoneId, std::string_view) override {}
  void Act(int phone, std::string_view text, const Step& step);
  void Connect(int phone);
  void Sit(int phone, std::string_view terms);
  void Wait(std::chrono::seconds time);
  void Finish();
  int Draw();
  void NoteCodes(std::string_view reply);
  std::string WithCodes(std::string line) const;
  void CheckKeepsTokens(std::string_view text) const;

  // The fuzzer learns tokens by watching comparisons, and an echo of one gives nothing away.
  std::string said_;
  State state_;
  State start_;
  server::PhoneId last_line_ = server::kNoPhone;
  server::Frame last_checked_;
  RewindableBackend backend_;
  server::Service service_;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Removes the first word and the space after it.
std::string TakeWord(std::string_view& text);

}  // namespace tavlora::fuzz
