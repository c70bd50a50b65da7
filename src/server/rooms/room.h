#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "server/rooms/airtime.h"
#include "server/rooms/outbox.h"
#include "server/rooms/room_plugin.h"

namespace tavlora::server {

using RoomId = std::uint64_t;

// The name of a room or lobby. Each game version has its own.
struct Place {
  std::string version;
  std::string name;

  auto operator<=>(const Place&) const = default;
};

// One room's players, and what they are told. Who may enter is decided before it is asked.
class Room final : public PluginHost {
 public:
  class Keeper {
   public:
    // After the player has gone from Info().players.
    virtual void SeatFreed(const Room& room, const std::string& user_id) = 0;
    // Its players, its door or its next deadline.
    virtual void Changed(Room& room) = 0;

   protected:
    ~Keeper() = default;
  };

  Room(RoomId id, Place lobby, std::string name, const net::RoomOptions& options, Outbox& outbox,
       Keeper& keeper);

  // False when there is none to install.
  bool Install(std::unique_ptr<RoomPlugin> plugin);

  RoomId id() const { return id_; }
  const Place& lobby() const { return lobby_; }
  bool HasFreeSeat() const { return info_.open && info_.PlayerCount() < info_.max_players; }
  const net::PlayerInfo* PlayerOfUser(const std::string& user_id) const;
  std::optional<int> ActorOn(PhoneId phone) const;
  // kNoPhone while the player is away.
  PhoneId PhoneOf(int actor) const;
  std::optional<Time> NextDeadline() const;

  // For what a player is about to have the others told.
  bool SpendAirtime(int actor, std::size_t bytes, Time now) {
    return SeatOf(actor)->airtime.Spend(bytes, now);
  }

  void Enter(PhoneId phone, std::string user_id, net::Properties properties, Time now);
  void Rejoin(int actor, PhoneId phone, Time now);
  // The player's phone has left or is lost.
  void StepOut(int actor, Time now);
  void Evict(int actor, Time now);
  void Raise(const net::EventView& event, Time now);
  bool SetProperties(int actor, const net::Properties& changes);
  bool PassMaster(int from, int to);
  void MeetDeadlines(Time now);

  const net::RoomInfo& Info() const override { return info_; }
  void Send(int actor, const net::EventView& event) override;
  void SendToAll(const net::EventView& event) override;
  void Close() override;
  void Open() override;
  void Remove(int actor) override;
  void SetAlarm(std::optional<Time> time) override;

 private:
  struct Seat {
    int actor;
    PhoneId phone;
    std::optional<Time> held_until;
    Airtime airtime;
  };
  using PlayerHook = void (RoomPlugin::*)(const net::PlayerInfo&, Time);

  Seat* SeatOf(int actor);
  void Broadcast(const Frame& frame, int except_actor = net::kPluginActor);
  void ShowOut(Seat& seat);
  void SetInactive(int actor, bool inactive);
  void KeepMasterActive();
  void TellPlugin(PlayerHook hook, net::PlayerInfo player, Time now);

  const RoomId id_;
  const Place lobby_;
  const Duration player_ttl_;
  Outbox& outbox_;
  Keeper& keeper_;
  net::RoomInfo info_;
  std::vector<Seat> seats_;
  int last_actor_ = 0;
  std::optional<Time> alarm_;
  std::unique_ptr<RoomPlugin> plugin_;
};

}  // namespace tavlora::server
