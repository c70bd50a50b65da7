#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "platform/engine/unanswered.h"
#include "platform/net/frames/codec.h"
#include "platform/net/frames/event.h"
#include "platform/net/link.h"
#include "platform/net/login_token.h"

namespace tavlora::net {

// The dialogue on one link: says who the phone is, and keeps what arrives until the game takes it.
class RoomConnection final : private Link::Receiver {
 public:
  struct Event {
    EventCode code;
    EventContent content;
    int sender;
  };
  struct Ended {};
  using Arrival = std::variant<Notice, Event, Ended>;

  RoomConnection(Link& link, LoginToken& token, std::function<void()> on_arrival)
      : link_(link), token_(token), on_arrival_(std::move(on_arrival)) {}

  // A Welcome arrives, or Ended.
  void Open(std::string game_version);
  void Close() { link_.Close(); }
  void Flush() { link_.Flush(); }
  void Send(const Request& request) { Send(WriteRequest(request)); }
  void Send(const std::string& frame);

  // Stays Unanswered until all that the server has said so far has arrived.
  void CatchUp();
  bool HasSentSinceCatchUp() const { return sent_; }

  bool HasArrivals() const { return !arrivals_.empty(); }
  Arrival Take();

 private:
  void Opened() override;
  void Received(const std::string& frame) override;
  void Closed() override;
  void SayHello();
  void Receive(Notice notice);
  void Keep(Arrival arrival);

  Link& link_;
  LoginToken& token_;
  const std::function<void()> on_arrival_;
  std::string game_version_;
  std::string presented_token_;
  bool welcomed_ = false;
  bool sent_ = false;
  int syncs_under_way_ = 0;
  std::optional<Unanswered> unanswered_;
  std::deque<Arrival> arrivals_;
};

}  // namespace tavlora::net
