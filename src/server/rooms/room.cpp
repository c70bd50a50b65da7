/*
 * Seats the players of one room, numbers them, and tells the phones, the keeper and the plugin
 * what changes. seats_ holds the connection side and info_.players the public side of the same
 * actors, so both gain and lose entries together. When a player comes or goes, the state changes
 * first, then the master; then the other phones hear of it, then the keeper, and last the plugin.
 * A phone that leaves a closed room keeps its seat until held_until, unless player_ttl_ is zero,
 * and MeetDeadlines evicts it after that.
 */
#include "server/rooms/room.h"

#include <algorithm>

#include "server/rooms/bounds.h"

namespace tavlora::server {

Room::Room(RoomId id, Place lobby, std::string name, const net::RoomOptions& options,
           Outbox& outbox, Keeper& keeper)
    : id_(id),
      lobby_(std::move(lobby)),
      player_ttl_(options.player_ttl_ms),
      outbox_(outbox),
      keeper_(keeper),
      info_{.name = std::move(name),
            .max_players = options.max_players,
            .properties = options.properties} {}

bool Room::Install(std::unique_ptr<RoomPlugin> plugin) {
  plugin_ = std::move(plugin);
  info_.refereed = plugin_ != nullptr;
  return info_.refereed;
}

// The result points into info_.players, so it holds only until a player is added or removed.
const net::PlayerInfo* Room::PlayerOfUser(const std::string& user_id) const {
  const auto found = std::ranges::find(info_.players, user_id, &net::PlayerInfo::user_id);
  return found == info_.players.end() ? nullptr : &*found;
}

std::optional<int> Room::ActorOn(PhoneId phone) const {
  const auto found = std::ranges::find(seats_, phone, &Seat::phone);
  return found == seats_.end() ? std::nullopt : std::optional(found->actor);
}

PhoneId Room::PhoneOf(int actor) const {
  const auto found = std::ranges::find(seats_, actor, &Seat::actor);
  return found == seats_.end() ? kNoPhone : found->phone;
}

std::optional<Time> Room::NextDeadline() const {
  std::optional<Time> next = alarm_;
  for (const Seat& seat : seats_) {
    // An empty optional compares less than any time, so both are tested for a value first. With an
    // alarm at 900 and seats held until 700 and 800, the result is 700.
    if (seat.held_until && (!next || seat.held_until < next)) next = seat.held_until;
  }
  return next;
}

void Room::Enter(PhoneId phone, std::string user_id, net::Properties properties, Time now) {
  // Numbers start at 1 and are not used again: if actor 2 goes, the next to enter is 3. So
  // `created` is true only for the first to enter.
  const int actor = ++last_actor_;
  seats_.push_back({actor, phone});
  info_.players.push_back({actor, std::move(user_id), false, std::move(properties)});
  KeepMasterActive();
  outbox_.Tell(phone, net::Joined{.room = info_, .actor = actor, .created = actor == 1});
  Broadcast(MakeFrame(net::PlayerEntered{info_.players.back()}), actor);
  keeper_.Changed(*this);
  TellPlugin(&RoomPlugin::PlayerJoined, info_.players.back(), now);
}

void Room::Rejoin(int actor, PhoneId phone, Time now) {
  Seat& seat = *SeatOf(actor);
  seat.phone = phone;
  seat.held_until.reset();
  SetInactive(actor, false);
  outbox_.Tell(phone, net::Joined{.room = info_, .actor = actor});
  TellPlugin(&RoomPlugin::PlayerRejoined, *info_.Player(actor), now);
}

void Room::StepOut(int actor, Time now) {
  if (info_.open || player_ttl_ == Duration::zero()) return Evict(actor, now);
  Seat& seat = *SeatOf(actor);
  ShowOut(seat);
  // Set before SetInactive reports the change, so that the keeper already sees the new deadline.
  seat.held_until = now + player_ttl_;
  SetInactive(actor, true);
  TellPlugin(&RoomPlugin::PlayerInactive, *info_.Player(actor), now);
}

void Room::Evict(int actor, Time now) {
  // A copy, because Remove erases the entry that the plugin is to be told about. The actor must
  // have a seat here, while Remove by itself accepts one that has none.
  net::PlayerInfo player = *info_.Player(actor);
  Remove(actor);
  TellPlugin(&RoomPlugin::PlayerGone, std::move(player), now);
}

void Room::Raise(const net::EventView& event, Time now) {
  // Without a plugin the event goes back to its sender as well.
  plugin_ ? plugin_->EventReceived(event, now) : SendToAll(event);
}

bool Room::SetProperties(int actor, const net::Properties& changes) {
  // Merging thousands of keys would hold up every table.
  if (!AreSoundPlayerProperties(changes)) return false;
  // Merged into a copy, so that a refusal leaves the player unchanged. Changes that are sound
  // alone can still be too much together with what is already there.
  net::Properties merged = info_.Player(actor)->properties;
  net::Merge(merged, changes);
  if (!AreSoundPlayerProperties(merged)) return false;
  info_.Player(actor)->properties = std::move(merged);
  Broadcast(MakeFrame(net::PlayerProperties{actor, changes}), actor);
  return true;
}

bool Room::PassMaster(int from, int to) {
  const net::PlayerInfo* heir = info_.Player(to);
  if (from != info_.master || !heir || heir->inactive) return false;
  info_.master = to;
  Broadcast(MakeFrame(net::RoomChanged{info_.open, info_.master}));
  return true;
}

void Room::MeetDeadlines(Time now) {
  const auto expired = [now](const Seat& seat) {
    return seat.held_until && seat.held_until <= now;
  };
  // Searched afresh each time, since Evict erases from seats_ and the plugin it calls may remove
  // more players.
  while (std::ranges::any_of(seats_, expired)) {
    Evict(std::ranges::find_if(seats_, expired)->actor, now);
  }
  if (alarm_ && alarm_ <= now) {
    // Cleared before the call, so that an alarm the plugin sets while it handles this one
    // survives.
    SetAlarm(std::nullopt);
    plugin_->AlarmRang(now);
  }
}

void Room::Send(int actor, const net::EventView& event) {
  const Seat* seat = SeatOf(actor);
  if (seat && seat->phone != kNoPhone) outbox_.Send(seat->phone, MakeFrame(event));
}

void Room::SendToAll(const net::EventView& event) { Broadcast(MakeFrame(event)); }

void Room::Close() {
  if (!info_.open) return;
  info_.open = false;
  Broadcast(MakeFrame(net::RoomChanged{info_.open, info_.master}));
  keeper_.Changed(*this);
}

void Room::Open() {
  if (info_.open) return;
  info_.open = true;
  Broadcast(MakeFrame(net::RoomChanged{info_.open, info_.master}));
  keeper_.Changed(*this);
}

void Room::Remove(int actor) {
  Seat* seat = SeatOf(actor);
  if (!seat) return;
  ShowOut(*seat);
  // Copied before the erasures below, after which neither the seat pointer nor the player's entry
  // may be used.
  const std::string user_id = info_.Player(actor)->user_id;
  std::erase_if(seats_, [actor](const Seat& other) { return other.actor == actor; });
  std::erase_if(info_.players, [actor](const auto& other) { return other.actor == actor; });
  // Follows the erasures, so that PlayerLeft already names the new master.
  KeepMasterActive();
  Broadcast(MakeFrame(net::PlayerLeft{actor, info_.master}));
  keeper_.SeatFreed(*this, user_id);
  keeper_.Changed(*this);
}

void Room::SetAlarm(std::optional<Time> time) {
  alarm_ = time;
  keeper_.Changed(*this);
}

Room::Seat* Room::SeatOf(int actor) {
  const auto found = std::ranges::find(seats_, actor, &Seat::actor);
  return found == seats_.end() ? nullptr : &*found;
}

void Room::Broadcast(const Frame& frame, int except_actor) {
  for (const Seat& seat : seats_) {
    if (seat.phone != kNoPhone && seat.actor != except_actor) outbox_.Send(seat.phone, frame);
  }
}

void Room::ShowOut(Seat& seat) {
  // A held seat has lost its phone already, so its later eviction sends no second Left.
  if (seat.phone != kNoPhone) outbox_.Tell(seat.phone, net::Left{});
  seat.phone = kNoPhone;
}

void Room::SetInactive(int actor, bool inactive) {
  info_.Player(actor)->inactive = inactive;
  // Runs before the broadcast, because the frame carries the master too.
  KeepMasterActive();
  Broadcast(MakeFrame(net::PlayerActivity{actor, inactive, info_.master}), actor);
  keeper_.Changed(*this);
}

void Room::KeepMasterActive() {
  const net::PlayerInfo* master = info_.Player(info_.master);
  if (master && !master->inactive) return;
  // If nobody is active, the old master stays. The next return runs this again, and the role then
  // goes to whoever came back.
  if (const net::PlayerInfo* heir = info_.NextActive(info_.master)) info_.master = heir->actor;
}

// The plugin gets a copy, because it may remove the player while it looks at it.
void Room::TellPlugin(PlayerHook hook, net::PlayerInfo player, Time now) {
  if (plugin_) (*plugin_.*hook)(player, now);
}

}  // namespace tavlora::server
