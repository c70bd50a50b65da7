/*
 * Answers the requests of a connection by acting on the directory, the lobbies and the rooms. A
 * join of any kind passes PrepareJoin, which takes the phone out of where it was; then a room is
 * looked for, and the join ends in a seat or in Fail. Requests from within a room go through Find,
 * or through FindSpeaker where they cost airtime, and get no answer if the phone has no seat.
 * searched_in_vain_ links a random join that found nothing to the join that follows it.
 */
#include "server/rooms/rooms.h"

#include "server/rooms/bounds.h"

namespace tavlora::server {
namespace {

using net::JoinError;

constexpr char kSignInFirst[] = "Please log in first";
constexpr char kTooManyProperties[] = "The player's properties are too large";
constexpr char kTooMuchAtOnce[] = "That is too much at once";
constexpr char kNoSuchRoom[] = "There is no such table";
constexpr char kStillActive[] = "You are still at this table";

}  // namespace

void Rooms::Handle(const Visitor& visitor, const net::JoinLobby& request, Time) {
  if (visitor.user_id.empty()) return Refuse(visitor, kSignInFirst);
  if (!IsSoundName(request.lobby)) return Refuse(visitor, "That is no name for a lobby");
  lobbies_.Enter(visitor.phone, {visitor.version, request.lobby});
}

void Rooms::Handle(const Visitor& visitor, const net::LeaveLobby&, Time) {
  lobbies_.Leave(visitor.phone);
}

void Rooms::Handle(const Visitor& visitor, const net::JoinRandom& request, Time now) {
  if (!PrepareJoin(visitor, request.properties, now)) return;
  const Place lobby{visitor.version, request.lobby};
  Room* room = lobbies_.RoomWithFreeSeat(lobby, request.max_players, visitor.user_id);
  if (room) return directory_.Seat(*room, visitor.phone, visitor.user_id, request.properties, now);
  searched_in_vain_[visitor.phone] = request.lobby;
  Fail(visitor, JoinError::kNoMatch, "No table is waiting for a player");
}

void Rooms::Handle(const Visitor& visitor, const net::Join& request, Time now) {
  // Taken out before PrepareJoin, whose Drop would erase it. The note serves one join, even if
  // that join fails.
  const auto search = searched_in_vain_.extract(visitor.phone);
  if (!PrepareJoin(visitor, request.properties, now)) return;
  Room* room = directory_.Find({visitor.version, request.name});
  // Two who search at the same moment both find nothing, and would each wait in a room of their
  // own.
  if (!room && request.create && search && search.mapped() == request.lobby) {
    // Say phones 7 and 8 have both searched in vain. Phone 7 creates a room; when 8 then asks to
    // create one under another name, it is offered the seat beside 7, provided both want the same
    // number of players.
    room = lobbies_.RoomWithFreeSeat({visitor.version, request.lobby}, request.create->max_players,
                                     visitor.user_id);
  }
  if (!room && request.create) return Create(visitor, request, now);
  if (!room) return Fail(visitor, JoinError::kNoSuchRoom, kNoSuchRoom);
  Enter(visitor, *room, request, now);
}

void Rooms::Handle(const Visitor& visitor, const net::Rejoin& request, Time now) {
  if (!PrepareJoin(visitor, {}, now)) return;
  Room* room = directory_.Find({visitor.version, request.name});
  if (!room) return Fail(visitor, JoinError::kNoSuchRoom, kNoSuchRoom);
  const net::PlayerInfo* player = room->PlayerOfUser(visitor.user_id);
  if (!player) return Fail(visitor, JoinError::kNoSeatHeld, "You have no seat at this table");
  // This phone's own seat is not in the way, since PrepareJoin has already made it step out. A
  // seat that is out of airtime gets the same answer as an active one.
  if (!player->inactive || !room->SpendAirtime(player->actor, 0, now)) {
    return Fail(visitor, JoinError::kStillActive, kStillActive);
  }
  room->Rejoin(player->actor, visitor.phone, now);
}

void Rooms::Handle(const Visitor& visitor, const net::Leave&, Time now) {
  if (const auto at = Find(visitor)) at->room.StepOut(at->actor, now);
}

void Rooms::Handle(const Visitor& visitor, const net::SetProperties& request, Time now) {
  const auto at = FindSpeaker(visitor, BytesOf(request.properties), now);
  // Without a presence there is nothing to add: either FindSpeaker has refused already, or the
  // phone has no seat.
  if (!at || at->room.SetProperties(at->actor, request.properties)) return;
  Refuse(visitor, kTooManyProperties);
}

void Rooms::Handle(const Visitor& visitor, const net::CloseRoom&, Time) {
  const auto at = Find(visitor);
  // In a room with a plugin the request is ignored without an answer.
  if (at && !at->room.Info().refereed) at->room.Close();
}

void Rooms::Handle(const Visitor& visitor, const net::SetMaster& request, Time now) {
  const auto at = FindSpeaker(visitor, 0, now);
  if (!at || at->room.PassMaster(at->actor, request.actor)) return;
  Refuse(visitor, "Only the master client passes its role on, and only to an active player");
}

void Rooms::Handle(const Visitor& visitor, net::EventView event, Time now) {
  const auto at = FindSpeaker(visitor, event.content.size(), now);
  if (!at) return;
  // Overwrites whatever the frame said, so that a phone speaks only for its own seat.
  event.sender = at->actor;
  directory_.Raise(at->room, event, now);
}

// The visitor must still carry the user id it was seated under, since Find looks the room up by
// user and then matches the phone.
void Rooms::Drop(const Visitor& visitor, Time now) {
  searched_in_vain_.erase(visitor.phone);
  Handle(visitor, net::LeaveLobby{}, now);
  Handle(visitor, net::Leave{}, now);
}

// A user who has moved to another room is left alone, because the id no longer matches. The seat
// is freed at once, even in a closed room, where StepOut could have held it.
void Rooms::ShowOut(RoomId id, const std::string& user_id, const std::string& reason, Time now) {
  Room* room = directory_.RoomOfUser(user_id);
  const net::PlayerInfo* player = room && room->id() == id ? room->PlayerOfUser(user_id) : nullptr;
  if (!player) return;
  const int actor = player->actor;
  if (const PhoneId phone = room->PhoneOf(actor); phone != kNoPhone) {
    // Goes ahead of Evict, which sends Left and forgets the phone.
    outbox_.Tell(phone, net::Refused{reason});
  }
  room->Evict(actor, now);
}

std::optional<Rooms::Presence> Rooms::Find(const Visitor& visitor) const {
  Room* room = directory_.RoomOfUser(visitor.user_id);
  // The phone must match as well as the user: a second connection of the same user does not act
  // for the seat.
  const std::optional<int> actor = room ? room->ActorOn(visitor.phone) : std::nullopt;
  if (!actor) return std::nullopt;
  return Presence{*room, *actor};
}

std::optional<Rooms::Presence> Rooms::FindSpeaker(const Visitor& visitor, std::size_t bytes,
                                                  Time now) {
  const auto at = Find(visitor);
  // A phone that is not remote is not charged. The presence is tested first, because the airtime
  // belongs to its seat.
  if (!at || !visitor.remote || at->room.SpendAirtime(at->actor, bytes, now)) return at;
  Refuse(visitor, kTooMuchAtOnce);
  return std::nullopt;
}

bool Rooms::PrepareJoin(const Visitor& visitor, const net::Properties& properties, Time now) {
  const char* objection = nullptr;
  if (!AreSoundPlayerProperties(properties)) objection = kTooManyProperties;
  // Tested last so that it wins: someone without a login who also sends too many properties is
  // told to log in.
  if (visitor.user_id.empty()) objection = kSignInFirst;
  if (objection) {
    Fail(visitor, JoinError::kNotAllowed, objection);
    return false;
  }
  // From here on the phone has left its lobby and its room, even if the join fails later. An
  // objection above leaves both as they were.
  Drop(visitor, now);
  directory_.Settle();
  return true;
}

void Rooms::Enter(const Visitor& visitor, Room& room, const net::Join& request, Time now) {
  // A join that could also create a room must agree with the terms of the one it finds; a plain
  // join takes them as they are.
  if (request.create && !directory_.Fits(room, *request.create)) {
    return Fail(visitor, JoinError::kNoSuchRoom, "This table plays on other terms");
  }
  // A seat of the same user in an open room belongs to a connection that is about to time out. It
  // goes before the door is tried, since a plugin may close the room when it is freed.
  if (room.Info().open && room.PlayerOfUser(visitor.user_id)) {
    directory_.Unseat(visitor.user_id, now);
  }
  // HasFreeSeat is false for a closed room too, so this test comes first to give the fitting
  // message.
  if (!room.Info().open) return Fail(visitor, JoinError::kRoomFull, "This game has already begun");
  if (!room.HasFreeSeat()) return Fail(visitor, JoinError::kRoomFull, "This table is full");
  directory_.Seat(room, visitor.phone, visitor.user_id, request.properties, now);
}

void Rooms::Create(const Visitor& visitor, const net::Join& request, Time now) {
  const bool sound =
      IsSoundName(request.name) && IsSoundName(request.lobby) && AreSoundOptions(*request.create);
  const Place lobby{visitor.version, request.lobby};
  // Stands if the names or options are unsound. Otherwise the directory's answer replaces it, and
  // an empty one lets the creation go ahead.
  std::optional<std::string> objection = kCannotOpen;
  if (sound) objection = directory_.Objection(lobby, request.name, *request.create);
  if (objection) return Fail(visitor, JoinError::kNotAllowed, *objection);
  Room* room = directory_.Create(lobby, request.name, *request.create, now);
  if (!room) return Fail(visitor, JoinError::kNotAllowed, kCannotOpen);
  directory_.Seat(*room, visitor.phone, visitor.user_id, request.properties, now);
}

void Rooms::Fail(const Visitor& visitor, int code, std::string message) {
  outbox_.Tell(visitor.phone, net::JoinFailed{{code, std::move(message)}});
}

void Rooms::Refuse(const Visitor& visitor, std::string reason) {
  outbox_.Tell(visitor.phone, net::Refused{std::move(reason)});
}

}  // namespace tavlora::server
