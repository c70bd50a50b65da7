#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/rooms/directory.h"
#include "server/rooms/lobbies.h"

namespace tavlora::server {

// A connection, as far as it has made itself known.
struct Visitor {
  PhoneId phone = kNoPhone;
  std::string version;
  // Empty before a login, and until then no room or lobby lets it in.
  std::string user_id;
  // A phone on this machine has no rate limit: a driven one plays a whole match in seconds.
  bool remote = true;
};

// The room service: requests and the time in, frames out. It has no socket and knows no game.
// What a request leaves to be tidied waits for the next Advance.
class Rooms {
 public:
  Rooms(Outbox& outbox, House house)
      : outbox_(outbox), lobbies_(outbox), directory_(outbox, lobbies_, std::move(house)) {}

  void Handle(const Visitor& visitor, const net::JoinLobby& request, Time now);
  void Handle(const Visitor& visitor, const net::LeaveLobby& request, Time now);
  void Handle(const Visitor& visitor, const net::JoinRandom& request, Time now);
  void Handle(const Visitor& visitor, const net::Join& request, Time now);
  void Handle(const Visitor& visitor, const net::Rejoin& request, Time now);
  void Handle(const Visitor& visitor, const net::Leave& request, Time now);
  void Handle(const Visitor& visitor, const net::SetProperties& request, Time now);
  void Handle(const Visitor& visitor, const net::CloseRoom& request, Time now);
  void Handle(const Visitor& visitor, const net::SetMaster& request, Time now);
  void Handle(const Visitor& visitor, net::EventView event, Time now);
  // Its connection has ended, or it is no longer that user.
  void Drop(const Visitor& visitor, Time now);
  // If the user still sits in that room, puts it out and tells its phone why.
  void ShowOut(RoomId room, const std::string& user_id, const std::string& reason, Time now);

  // To be called after each of the above, after a plugin has acted, and at the next deadline.
  void Advance(Time now) { directory_.MeetDeadlines(now); }
  std::optional<Time> NextDeadline() const { return directory_.NextDeadline(); }

  int RoomCount() const { return directory_.size(); }
  const Room* RoomOfUser(const std::string& id) const { return directory_.RoomOfUser(id); }
  std::vector<const Room*> RoomsIn(std::string_view lobby) const { return lobbies_.RoomsIn(lobby); }

 private:
  struct Presence {
    Room& room;
    int actor;
  };

  std::optional<Presence> Find(const Visitor& visitor) const;
  // None, with a refusal, also when the seat has no airtime for so many bytes.
  std::optional<Presence> FindSpeaker(const Visitor& visitor, std::size_t bytes, Time now);
  bool PrepareJoin(const Visitor& visitor, const net::Properties& properties, Time now);
  void Enter(const Visitor& visitor, Room& room, const net::Join& request, Time now);
  void Create(const Visitor& visitor, const net::Join& request, Time now);
  void Fail(const Visitor& visitor, int code, std::string message);
  void Refuse(const Visitor& visitor, std::string reason);

  Outbox& outbox_;
  Lobbies lobbies_;
  Directory directory_;
  // The lobby of a phone's last join, if that was a random one that found nothing.
  std::map<PhoneId, std::string> searched_in_vain_;
};

}  // namespace tavlora::server
