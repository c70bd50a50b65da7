#pragma once

#include <functional>
#include <memory>

#include "server/backend_desk.h"
#include "server/forfeits.h"
#include "server/net/traffic.h"
#include "server/phones.h"
#include "server/referee/dice.h"
#include "server/rooms/rooms.h"

namespace tavlora::server {

// Rooms, referees and backend joined up: everything behind the sockets.
class Service final : public TrafficHandler {
 public:
  struct Setup {
    std::function<Time()> clock;
    // One call for each table. Without it the rooms have no referee.
    std::function<referee::Dice()> make_dice;
    // Both ask for a call of Advance; the second does so from the backend's thread. Without them,
    // the backend has no thread and the caller looks after the deadlines.
    std::function<void(Time)> wake_at;
    std::function<void()> wake_now;
  };

  Service(Lines& lines, std::unique_ptr<backend::Backend> backend, Setup setup);

  void Connected(PhoneId id, const std::string& address) override;
  void Received(PhoneId id, std::string_view frame) override;
  void Disconnected(PhoneId id) override;
  void Serve(WebRequest request, std::function<void(WebReply)> answer) override;

  // Hands out the backend's answers and meets the deadlines that have come.
  void Advance() { Advance(setup_.clock()); }
  std::optional<Time> NextDeadline() const { return rooms_.NextDeadline(); }
  int RoomCount() const { return rooms_.RoomCount(); }

 private:
  void Advance(Time now);
  void Dispatch(Phone& phone, std::string_view frame, Time now);
  void Handle(Phone& phone, const net::Hello& hello, Time now);
  void Handle(Phone& phone, const net::Rpc& rpc, Time now);
  void Handle(Phone& phone, const net::Sync& sync, Time now);
  void Handle(Phone& phone, const auto& room_request, Time now);
  void Resume(PhoneId id, Time now);

  void Forward(const WebRequest& request, const std::string& user_id,
               const std::function<void(WebReply)>& answer, Time now);
  backend::Live LiveFor(const std::string& user_id) const;
  void Apply(const backend::Effects& effects, const std::string& askers_token, Time now);
  void Identify(Phone& phone, const std::string& user_id, std::string token, Time now);

  Lines& lines_;
  const Setup setup_;
  BackendDesk desk_;
  Forfeits forfeits_;
  Phones phones_;
  Rooms rooms_;
};

}  // namespace tavlora::server
