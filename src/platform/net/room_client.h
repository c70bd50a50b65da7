#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/net/frames/event.h"
#include "platform/net/frames/requests.h"
#include "platform/net/room_listener.h"
#include "platform/net/room_mirror.h"

namespace tavlora::net {

class RoomConnection;

// The phone's end of the room service. Every request returns at once, false when the client refuses
// it, and is answered through RoomListener.
class RoomClient {
 public:
  using EventHook = std::function<void(EventCode, const EventContent&, int sender)>;

  // The one that the game uses.
  static RoomClient& Instance();

  RoomClient(RoomConnection& connection, std::string game_version)
      : connection_(connection), game_version_(std::move(game_version)) {}

  // Both are refused unless disconnected. Only players of one game version meet; Reconnect keeps
  // the last one given.
  bool Connect(const std::string& game_version);
  bool Reconnect();
  void Disconnect();
  // Also true in a lobby or a room.
  bool IsConnectedAndReady() const { return state_ == State::kReady; }

  bool JoinLobby(const std::string& lobby);
  bool LeaveLobby();
  bool InLobby() const { return mirror_.lobby.has_value(); }
  const std::vector<ListedRoom>& RoomList() const { return mirror_.room_list; }

  // A join leaves the present room and lobby, and is refused while another is unanswered.
  bool JoinRandomRoom(const std::string& lobby, int max_players);
  bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                        const std::string& lobby);
  bool JoinRoom(const std::string& name);
  bool RejoinRoom(const std::string& name);
  // Leaves as an inactive player. InRoom is false at once, and a join may follow at once.
  bool LeaveRoom();

  bool InRoom() const { return mirror_.InRoom(); }
  // Outside a room: one with no name and no players.
  const RoomInfo& Room() const { return mirror_.room; }
  // Its actor number is 0 outside a room. Its properties go along from room to room.
  const PlayerInfo& LocalPlayer() const { return mirror_.local_player; }
  bool IsMasterClient() const { return InRoom() && Room().master == LocalPlayer().actor; }
  // Tells a role that went and came back from one that stayed.
  int MasterChanges() const { return mirror_.master_changes; }

  void SetPlayerProperties(const Properties& changes);
  // Lets nobody new in, and from then on keeps the seats of players who drop out or leave. Whoever
  // starts a match that has no referee calls this.
  bool CloseRoom();
  // Only the master client can pass its role on, and only to an active player.
  bool SetMasterClient(int actor);

  // Reliable and in order, to the room's plugin or else to all its players, the sender included.
  bool RaiseEvent(EventCode code, const EventContent& content);
  // There is one hook; an empty one drops the events.
  void SetEventHook(EventHook hook) { event_hook_ = std::move(hook); }

  bool WebRpc(const std::string& name, const std::string& parameters);

  void SendOutgoing();
  // Delivers the next notice or event that has arrived; false when there is none.
  bool DeliverNext();

 private:
  enum class State { kDisconnected, kConnecting, kReady, kDisconnecting };

  bool Send(const Request& request);
  bool BeginJoin(RoomMirror::JoinKind kind, const Request& request);
  void Deliver(const Notice& notice);
  void DeliverEnd();

  RoomConnection& connection_;
  State state_ = State::kDisconnected;
  std::string game_version_;
  RoomMirror mirror_;
  EventHook event_hook_;
};

}  // namespace tavlora::net
