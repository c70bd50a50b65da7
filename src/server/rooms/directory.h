#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "server/rooms/lobbies.h"
#include "server/rooms/room.h"

namespace tavlora::server {

// Why a room is not opened, where there is no more to say; the house says it too.
inline constexpr char kCannotOpen[] = "Such a table cannot be opened";

// What a game adds to the room service. Each part is optional.
struct House {
  // Why a room may not be opened, if it may not.
  std::function<std::optional<std::string>(const std::string& lobby, const std::string& name,
                                           const net::RoomOptions&)>
      refuses;
  // Whether a room is what a player means who would have made it with these options.
  std::function<bool(const Room& room, const net::RoomOptions&)> fits;
  // For a new room, which has its name and properties but no player yet. Null refuses the room.
  std::function<std::unique_ptr<RoomPlugin>(Room& room, Time now)> make_plugin;
  // What the players of a room without a plugin have said to each other.
  std::function<void(const Room& room, const net::EventView& event)> overheard;
  // Whoever has sat down.
  std::function<void(const Room& room, const std::string& user_id, Time now)> seated;
  // Whoever leaves, is put out or sits down elsewhere. The room may be open or closed.
  std::function<void(const Room& room, const std::string& user_id)> seat_freed;
  std::function<void(const Room&)> room_ended;
};

// Owns the rooms and finds them: by name, by user and by their next deadline.
class Directory final : private Room::Keeper {
 public:
  Directory(Outbox& outbox, Lobbies& lobbies, House house)
      : outbox_(outbox), lobbies_(lobbies), house_(std::move(house)) {}

  std::optional<std::string> Objection(const Place& lobby, const std::string& name,
                                       const net::RoomOptions& options) const {
    return house_.refuses ? house_.refuses(lobby.name, name, options) : std::nullopt;
  }
  // Null when its referee cannot be made; the caller has asked for an Objection first.
  Room* Create(const Place& lobby, const std::string& name, const net::RoomOptions& options,
               Time now);
  Room* Find(const Place& place) const;
  bool Fits(const Room& room, const net::RoomOptions& options) const {
    return !house_.fits || house_.fits(room, options);
  }
  Room* RoomOfUser(const std::string& user_id) const;
  void Raise(Room& room, const net::EventView& event, Time now);
  int size() const { return static_cast<int>(rooms_.size()); }

  void Unseat(const std::string& user_id, Time now);
  // A user has one seat, so this gives up any other.
  void Seat(Room& room, PhoneId phone, const std::string& user_id, net::Properties properties,
            Time now);

  // Files the rooms that have changed anew, and ends those that are empty.
  void Settle();
  void MeetDeadlines(Time now);
  std::optional<Time> NextDeadline() const;

 private:
  struct Entry {
    std::unique_ptr<Room> room;
    std::optional<Time> deadline;
  };

  void SeatFreed(const Room& room, const std::string& user_id) override;
  void Changed(Room& room) override { changed_.insert(room.id()); }
  void Schedule(Entry& entry, std::optional<Time> deadline);
  void End(Entry& entry);

  Outbox& outbox_;
  Lobbies& lobbies_;
  const House house_;
  RoomId last_id_ = 0;
  std::map<Place, Room*> by_name_;
  std::unordered_map<std::string, Room*> by_user_;
  std::set<std::pair<Time, RoomId>> deadlines_;
  std::set<RoomId> changed_;
  std::unordered_map<RoomId, Entry> rooms_;
};

}  // namespace tavlora::server
