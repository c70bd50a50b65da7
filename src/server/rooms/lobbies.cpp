/*
 * Keeps the rooms of each lobby, the phones watching them and the rooms a random join may take. A
 * phone gets the whole list on entering and after that only the changes, which Add and Remove
 * announce. A room must be added before Update or Remove, since both look its lobby up with at(),
 * which throws for an unknown one. A lobby lasts only while it has a room or a visitor.
 */
#include "server/rooms/lobbies.h"

#include <algorithm>

namespace tavlora::server {

void Lobbies::Enter(PhoneId phone, const Place& place) {
  Leave(phone);
  visits_[phone] = place;
  Lobby& lobby = lobbies_[place];
  lobby.visitors.insert(phone);
  if (!lobby.whole_list) {
    net::RoomList list{.lobby = place.name, .whole = true};
    for (const auto& [id, entry] : lobby.rooms) list.added.push_back(entry.listing);
    lobby.whole_list = MakeFrame(std::move(list));
  }
  outbox_.Send(phone, lobby.whole_list);
}

void Lobbies::Leave(PhoneId phone) {
  // The extracted node keeps the place alive for both calls below.
  const auto visit = visits_.extract(phone);
  if (!visit) return;
  lobbies_.at(visit.mapped()).visitors.erase(phone);
  DropIfEmpty(visit.mapped());
}

void Lobbies::Add(Room& room, const std::vector<std::string>& shown_properties) {
  net::ListedRoom listing{.name = room.Info().name};
  for (const auto& [key, value] : room.Info().properties) {
    if (std::ranges::count(shown_properties, key) > 0) listing.properties.Set(key, value);
  }
  Lobby& lobby = lobbies_[room.lobby()];
  Announce(lobby, {.lobby = room.lobby().name, .added = {listing}});
  lobby.rooms.emplace(room.id(), Entry{&room, std::move(listing)});
}

void Lobbies::Update(Room& room) {
  auto& with_free_seat = lobbies_.at(room.lobby()).with_free_seat;
  if (room.HasFreeSeat()) {
    with_free_seat.emplace(room.id(), &room);
  } else {
    with_free_seat.erase(room.id());
  }
}

void Lobbies::Remove(const Room& room) {
  Lobby& lobby = lobbies_.at(room.lobby());
  lobby.rooms.erase(room.id());
  lobby.with_free_seat.erase(room.id());
  Announce(lobby, {.lobby = room.lobby().name, .removed = {room.Info().name}});
  // Comes last, because it may destroy the lobby that the reference above points to.
  DropIfEmpty(room.lobby());
}

Room* Lobbies::RoomWithFreeSeat(const Place& place, int max_players,
                                const std::string& user_id) const {
  const auto lobby = lobbies_.find(place);
  if (lobby == lobbies_.end()) return nullptr;
  // Ids run upward in this map, so the lowest one wins. The seat is checked again because the map
  // is only as fresh as the last Update.
  for (const auto& [id, room] : lobby->second.with_free_seat) {
    const bool fits = room->HasFreeSeat() && room->Info().max_players == max_players;
    if (fits && !room->PlayerOfUser(user_id)) return room;
  }
  return nullptr;
}

std::vector<const Room*> Lobbies::RoomsIn(std::string_view lobby_name) const {
  std::vector<const Room*> rooms;
  // Places sort by version first, so one name can be scattered over the map.
  for (const auto& [place, lobby] : lobbies_) {
    if (place.name != lobby_name) continue;
    for (const auto& [id, entry] : lobby.rooms) rooms.push_back(entry.room);
  }
  return rooms;
}

void Lobbies::Announce(Lobby& lobby, const net::RoomList& change) {
  // Done even without visitors, or the next phone to enter would get the old list.
  lobby.whole_list.reset();
  if (lobby.visitors.empty()) return;
  const Frame frame = MakeFrame(change);
  for (const PhoneId visitor : lobby.visitors) outbox_.Send(visitor, frame);
}

void Lobbies::DropIfEmpty(const Place& place) {
  const Lobby& lobby = lobbies_.at(place);
  if (lobby.rooms.empty() && lobby.visitors.empty()) lobbies_.erase(place);
}

}  // namespace tavlora::server
