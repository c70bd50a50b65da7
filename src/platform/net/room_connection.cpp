/*
 * Runs the hello and sync exchange over the link and queues what arrives, in order, for Take. The
 * link's opening sends a hello, and the first Welcome ends the wait that Open began. Closed ends
 * whatever wait is left and queues Ended behind the earlier arrivals.
 */
#include "platform/net/room_connection.h"

#include "platform/device/log.h"

namespace tavlora::net {

void RoomConnection::Open(std::string game_version) {
  game_version_ = std::move(game_version);
  unanswered_.emplace();
  link_.Open(*this);
}

void RoomConnection::Send(const std::string& frame) {
  // A login over HTTP may have brought a new token.
  if (presented_token_ != token_.Get()) SayHello();
  link_.Send(frame);
  sent_ = true;
}

void RoomConnection::CatchUp() {
  const bool overdue = syncs_under_way_ > 0;
  // While a sync is unanswered, another goes out only if a frame has been sent since the last one.
  if (!welcomed_ || (overdue && !sent_)) return;
  unanswered_.emplace();
  ++syncs_under_way_;
  Send(Sync{});
  // Send has just set this for the sync itself, which must not count as a frame sent since.
  sent_ = false;
}

RoomConnection::Arrival RoomConnection::Take() {
  Arrival arrival = std::move(arrivals_.front());
  arrivals_.pop_front();
  return arrival;
}

void RoomConnection::Opened() { SayHello(); }

void RoomConnection::Received(const std::string& frame) {
  if (const auto event = ReadEvent(frame)) {
    auto content = ReadContent(*event);
    if (content) Keep(Event{event->code, std::move(*content), event->sender});
  } else if (auto notice = ReadNotice(frame)) {
    Receive(std::move(*notice));
  } else {
    Log::Warning("A frame from the server cannot be read: " + notice.error());
  }
}

void RoomConnection::Closed() {
  welcomed_ = false;
  syncs_under_way_ = 0;
  unanswered_.reset();
  Keep(Ended{});
}

void RoomConnection::SayHello() {
  presented_token_ = token_.Get();
  link_.Send(WriteRequest(Hello{game_version_, presented_token_}));
}

void RoomConnection::Receive(Notice notice) {
  if (const auto* signed_in = std::get_if<SignedIn>(&notice)) {
    // Both change together, or the next Send would see a difference and say hello again.
    token_.Set(presented_token_ = signed_in->token);
  } else if (std::holds_alternative<Synced>(notice)) {
    // With two syncs under way, the first answer leaves the count at 1 and the wait goes on until
    // the second.
    if (--syncs_under_way_ == 0) unanswered_.reset();
  } else if (!std::holds_alternative<Welcome>(notice)) {
    Keep(std::move(notice));
  } else if (!std::exchange(welcomed_, true)) {
    unanswered_.reset();
    Keep(std::move(notice));
  }
}

void RoomConnection::Keep(Arrival arrival) {
  arrivals_.push_back(std::move(arrival));
  on_arrival_();
}

}  // namespace tavlora::net
