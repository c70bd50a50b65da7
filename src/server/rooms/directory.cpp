/*
 * Owns the rooms and keeps the indexes by name, user and deadline in step with them. A room that
 * changes is only noted by its id; Settle later ends it if it is empty, or else files its new
 * deadline. Reporting a change therefore does not destroy a room midway, but NextDeadline is
 * current only after Settle.
 */
#include "server/rooms/directory.h"

namespace tavlora::server {

Room* Directory::Create(const Place& lobby, const std::string& name,
                        const net::RoomOptions& options, Time now) {
  Room::Keeper& keeper = *this;
  auto room = std::make_unique<Room>(++last_id_, lobby, name, options, outbox_, keeper);
  // The plugin is installed before the room is filed, so a refused room is destroyed with no index
  // pointing to it. Its id is used up.
  if (house_.make_plugin && !room->Install(house_.make_plugin(*room, now))) return nullptr;
  // The indexes hold plain pointers, which stay valid because each room lives on the heap and not
  // inside the map.
  by_name_[{lobby.version, name}] = room.get();
  lobbies_.Add(*room, options.lobby_properties);
  return rooms_.emplace(last_id_, Entry{std::move(room)}).first->second.room.get();
}

Room* Directory::Find(const Place& place) const {
  const auto found = by_name_.find(place);
  return found == by_name_.end() ? nullptr : found->second;
}

Room* Directory::RoomOfUser(const std::string& user_id) const {
  const auto found = by_user_.find(user_id);
  return found == by_user_.end() ? nullptr : found->second;
}

void Directory::Raise(Room& room, const net::EventView& event, Time now) {
  room.Raise(event, now);
  if (!room.Info().refereed && house_.overheard) house_.overheard(room, event);
}

void Directory::Unseat(const std::string& user_id, Time now) {
  if (Room* room = RoomOfUser(user_id)) room->Evict(room->PlayerOfUser(user_id)->actor, now);
}

void Directory::Seat(Room& room, PhoneId phone, const std::string& user_id,
                     net::Properties properties, Time now) {
  // SeatFreed erases by user alone, so the old seat must be given up before the new one is filed,
  // or the new entry would be lost.
  Unseat(user_id, now);
  by_user_[user_id] = &room;
  room.Enter(phone, user_id, std::move(properties), now);
  if (house_.seated) house_.seated(room, user_id, now);
}

void Directory::Settle() {
  // Ids are taken out one at a time, so changes noted while settling are handled in the same run.
  while (!changed_.empty()) {
    const auto found = rooms_.find(changed_.extract(changed_.begin()).value());
    // The room may have ended already, or its plugin may have been refused before it was filed.
    if (found == rooms_.end()) continue;
    Entry& entry = found->second;
    if (entry.room->Info().players.empty()) {
      End(entry);
    } else {
      lobbies_.Update(*entry.room);
      Schedule(entry, entry.room->NextDeadline());
    }
  }
}

void Directory::MeetDeadlines(Time now) {
  // Settling first brings the deadlines up to date. During the walk rooms only note their changes,
  // so the set being walked stays as it is until the second Settle.
  Settle();
  for (const auto& [deadline, id] : deadlines_) {
    if (deadline > now) break;
    rooms_.at(id).room->MeetDeadlines(now);
  }
  Settle();
}

std::optional<Time> Directory::NextDeadline() const {
  return deadlines_.empty() ? std::nullopt : std::optional(deadlines_.begin()->first);
}

void Directory::SeatFreed(const Room& room, const std::string& user_id) {
  by_user_.erase(user_id);
  if (house_.seat_freed) house_.seat_freed(room, user_id);
}

void Directory::Schedule(Entry& entry, std::optional<Time> deadline) {
  if (entry.deadline == deadline) return;
  // The set is keyed by deadline and id together, so the old pair must go before the entry forgets
  // its old deadline.
  if (entry.deadline) deadlines_.erase({*entry.deadline, entry.room->id()});
  if (deadline) deadlines_.emplace(*deadline, entry.room->id());
  entry.deadline = deadline;
}

void Directory::End(Entry& entry) {
  const Room& room = *entry.room;
  Schedule(entry, std::nullopt);
  lobbies_.Remove(room);
  by_name_.erase({room.lobby().version, room.Info().name});
  if (house_.room_ended) house_.room_ended(room);
  // This destroys the room and the entry itself, so it comes last, after the indexes and the house
  // have used them.
  rooms_.erase(room.id());
}

}  // namespace tavlora::server
