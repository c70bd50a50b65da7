/*
 * Sends the game's wishes to the server and tells listeners what comes of them. Calls go out
 * through the connection at once; their outcome waits there until DeliverNext takes it, one
 * arrival at a time. Both sides share state_, which says how far the connection is, and mirror_,
 * the local picture of lobby and room. A true result means that a request went out, not that the
 * server agreed.
 */
#include "platform/net/room_client.h"

#include <utility>

#include "platform/device/log.h"
#include "platform/net/push_client.h"
#include "platform/net/room_connection.h"

namespace tavlora::net {
namespace {

using JoinKind = RoomMirror::JoinKind;

// Merges several lambdas into one visitor, and overload resolution picks the one that fits. A
// generic handler takes only what no exact one matches.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

bool RoomClient::Connect(const std::string& game_version) {
  if (state_ != State::kDisconnected) return false;
  state_ = State::kConnecting;
  game_version_ = game_version;
  connection_.Open(game_version_);
  return true;
}

bool RoomClient::Reconnect() { return Connect(game_version_); }

void RoomClient::Disconnect() {
  if (state_ == State::kDisconnected) return;
  // It stays so until the end of the connection is delivered. Until then Connect refuses, and
  // notices that still arrive are dropped.
  state_ = State::kDisconnecting;
  connection_.Close();
}

bool RoomClient::JoinLobby(const std::string& lobby) {
  if (!Send(net::JoinLobby{lobby})) return false;
  // The old list goes at once, so rooms of the former lobby do not mix with the new one's.
  mirror_.ForgetLobby();
  mirror_.lobby = lobby;
  return true;
}

bool RoomClient::LeaveLobby() {
  if (!InLobby()) return false;
  mirror_.ForgetLobby();
  return Send(net::LeaveLobby{});
}

bool RoomClient::JoinRandomRoom(const std::string& lobby, int max_players) {
  return BeginJoin(JoinKind::kRandom, JoinRandom{lobby, max_players, LocalPlayer().properties});
}

bool RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options,
                                  const std::string& lobby) {
  // The options fill `create`, which lets the server make the room. JoinRoom leaves it empty, so
  // there a missing room is not made.
  return BeginJoin(JoinKind::kOrCreate, Join{name, LocalPlayer().properties, lobby, options});
}

bool RoomClient::JoinRoom(const std::string& name) {
  return BeginJoin(JoinKind::kNamed, Join{name, LocalPlayer().properties});
}

bool RoomClient::RejoinRoom(const std::string& name) {
  return BeginJoin(JoinKind::kNamed, Rejoin{name});
}

bool RoomClient::LeaveRoom() {
  if (!InRoom() || !Send(Leave{})) return false;
  mirror_.ForgetRoom();
  // The room is gone locally before the server confirms. This mark remembers that a Left is still
  // due.
  mirror_.leaving = true;
  return true;
}

void RoomClient::SetPlayerProperties(const Properties& changes) {
  // A join under way has already taken the earlier properties with it, so the changes must follow.
  // Outside a room they are only kept here, and the next join that carries properties brings them
  // along.
  if (InRoom() || mirror_.joining) Send(SetProperties{changes});
  mirror_.SetLocalProperties(changes);
}

bool RoomClient::CloseRoom() { return InRoom() && Send(net::CloseRoom{}); }

bool RoomClient::SetMasterClient(int actor) {
  const PlayerInfo* heir = Room().Player(actor);
  return IsMasterClient() && heir && !heir->inactive && Send(SetMaster{actor});
}

bool RoomClient::RaiseEvent(EventCode code, const EventContent& content) {
  if (!InRoom()) return false;
  // Events are not Requests and have a frame format of their own, so they go past the Send below.
  connection_.Send(WriteEvent(code, content));
  return true;
}

bool RoomClient::WebRpc(const std::string& name, const std::string& parameters) {
  return Send(Rpc{name, parameters});
}

void RoomClient::SendOutgoing() { connection_.Flush(); }

bool RoomClient::DeliverNext() {
  if (!connection_.HasArrivals()) return false;
  std::visit(Overloaded{[this](const Notice& notice) { Deliver(notice); },
                        [this](const RoomConnection::Ended&) { DeliverEnd(); },
                        [this](const RoomConnection::Event& event) {
                          // A copy, since the hook may replace itself.
                          const EventHook hook = event_hook_;
                          // Events that were still on their way when the player left the room are
                          // dropped here.
                          if (hook && InRoom()) hook(event.code, event.content, event.sender);
                        }},
             connection_.Take());
  return true;
}

bool RoomClient::Send(const Request& request) {
  if (IsConnectedAndReady()) connection_.Send(request);
  return IsConnectedAndReady();
}

bool RoomClient::BeginJoin(JoinKind kind, const Request& request) {
  // One join at a time: a second is refused until the first has been settled.
  if (!IsConnectedAndReady() || mirror_.joining) return false;
  // Its result does not matter, since outside a room there is nothing to leave. In a room, the
  // leave has to go out before the join.
  LeaveRoom();
  mirror_.ForgetLobby();
  mirror_.joining = kind;
  return Send(request);
}

void RoomClient::Deliver(const Notice& notice) {
  if (state_ == State::kDisconnecting) return;
  std::visit(
      Overloaded{
          [this](const Welcome&) {
            // The state is still kConnecting during this call; a listener that wants to send
            // requests waits for OnConnectedToMaster.
            RoomListener::TellAll(&RoomListener::OnConnected);
            state_ = State::kReady;
            RoomListener::TellAll(&RoomListener::OnConnectedToMaster);
          },
          [](const RpcReply& rpc) {
            RoomListener::TellAll(&RoomListener::OnWebRpcResponse, rpc.reply);
          },
          [](const Push& push) { PushListener::TellAll(&PushListener::OnPushMessage, push.data); },
          [](const Refused& refused) { Log::Warning("The server refuses: " + refused.reason); },
          [this](const auto& other) {
            // Compiles to nothing for a notice that the mirror has no Apply for.
            if constexpr (requires { mirror_.Apply(other); }) mirror_.Apply(other);
          }},
      notice);
}

void RoomClient::DeliverEnd() {
  // The state changes before listeners are told, so they may connect again from their hooks. The
  // old value tells a lost line from a wanted end, where it was kDisconnecting, and from an
  // attempt that never got ready.
  const bool was_ready = std::exchange(state_, State::kDisconnected) == State::kReady;
  mirror_.ForgetRoom();
  mirror_.ForgetLobby();
  mirror_.joining.reset();
  // The server can no longer confirm the leave, so it is completed here and whoever waits for it
  // is not left hanging.
  if (mirror_.leaving) mirror_.Apply(Left{});
  if (was_ready) {
    RoomListener::TellAll(&RoomListener::OnConnectionFail, DisconnectCause::kConnectionLost);
  }
  RoomListener::TellAll(&RoomListener::OnDisconnected);
}

}  // namespace tavlora::net
