#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "server/rooms/outbox.h"
#include "server/rooms/room.h"

namespace tavlora::server {

// Lists the rooms of each lobby for the phones that are in it, and finds a room for a random join.
class Lobbies {
 public:
  explicit Lobbies(Outbox& outbox) : outbox_(outbox) {}

  // Leaves the phone's earlier lobby.
  void Enter(PhoneId phone, const Place& lobby);
  void Leave(PhoneId phone);

  void Add(Room& room, const std::vector<std::string>& shown_properties);
  void Update(Room& room);
  void Remove(const Room& room);

  // The one that has waited longest, so that rooms fill one after another.
  Room* RoomWithFreeSeat(const Place& lobby, int max_players, const std::string& user_id) const;
  // Of every game version.
  std::vector<const Room*> RoomsIn(std::string_view lobby_name) const;

 private:
  struct Entry {
    const Room* room;
    net::ListedRoom listing;
  };
  struct Lobby {
    std::map<RoomId, Entry> rooms;
    std::map<RoomId, Room*> with_free_seat;
    std::set<PhoneId> visitors;
    // Kept until it changes, so that asking for a long list over and over holds up no table.
    Frame whole_list;
  };

  void Announce(Lobby& lobby, const net::RoomList& change);
  void DropIfEmpty(const Place& place);

  Outbox& outbox_;
  std::map<Place, Lobby> lobbies_;
  std::unordered_map<PhoneId, Place> visits_;
};

}  // namespace tavlora::server
