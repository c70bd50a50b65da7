#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/photon_callbacks.h"
#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/net/room_client.h"

namespace tavlora {

// The game's hold on the room service: connects, joins tables, and passes what it hears to one
// receiver of each kind. Actions and handlers outlive scenes: wrap them in Guard. A pending action
// runs once, unless a newer one of its kind replaces it.
class PhotonManager : public Component, public net::RoomListener {
 public:
  using Component::Component;
  using EventHandler = net::RoomClient::EventHook;
  using RpcHandler = std::function<void(const std::string&)>;

  static inline Ref<PhotonManager> Instance;

  // Ready for rooms and web-RPCs.
  static inline Signal<> Connected;
  // A connection, or an attempt at one, has ended.
  static inline Signal<> Disconnected;
  // In an online game only.
  static inline Signal<> FocusLost;
  static inline Signal<> FocusRegained;

  // "0" when this phone creates a team table, "1" when it joins one.
  std::string creator;

  // The receiver is a Scope as well, and is forgotten when that ends.
  template <class Receiver>
  void Attach(Receiver& Callbacks) {
    PhotonCallbacks = {Callbacks, Callbacks};
  }
  void Detach() { PhotonCallbacks = {}; }
  void AttachEvent(EventHandler handler);
  void EventCallback(net::EventCode eventCode, const net::EventContent& content, int senderId);
  void AttachRpc(RpcHandler handler) { WebRpcResponse = std::move(handler); }

  // The action runs at once if the connection is ready.
  void ConnectToPhoton(Action actionOnConnectedToMaster = {});
  void ReconnectToServer(Action OnConnectedToMaster, bool IsDisconnectedFromServer);
  // The action runs if the service still counts the player as active. Any other failure loads the
  // menu.
  void RejoinRoom(const std::string& RoomName, Action JoinFailed);
  // Outside a room the action runs at once.
  void OnLeaveRoom(Action OnLeaveSuccessfully = {});

  void JoinRandomRoom(const std::string& LobbyName, const std::string& RoomName,
                      std::uint8_t MaxPlayer, const std::string& GameMode,
                      const std::string& BetAmount);
  void JoinOrCreateRoom(const std::string& LobbyName, const std::string& RoomName,
                        std::uint8_t MaxPlayer, const std::string& GameMode,
                        const std::string& BetAmount);
  void CreateRoomPrivateTable(const std::string& LobbyName, const std::string& RoomName,
                              std::uint8_t MaxPlayer, const std::string& GameMode,
                              const std::string& BetAmount);
  void JoinRoomPrivateTable(const std::string& RoomName);
  void JoinOrCreateRoomTeamUp(const std::string& LobbyName, const std::string& RoomName,
                              std::uint8_t MaxPlayer, const std::string& GameMode,
                              const std::string& BetAmount);

  void OnConnectedToPhoton() { Forward(&IPhotonCallbacks::ConnectedToPhoton); }

 private:
  void Awake() override;
  void OnApplicationFocus(bool focus);

  void OnConnected() override { OnConnectedToPhoton(); }
  void OnConnectedToMaster() override;
  void OnConnectionFail(net::DisconnectCause cause) override;
  void OnDisconnected() override;
  void OnCreatedRoom() override { Forward(&IPhotonCallbacks::CreatedRoom); }
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnJoinRoomFailed(const net::JoinError& error) override;
  void OnPlayerEntered(const net::PlayerInfo& player) override;
  void OnPlayerLeft(const net::PlayerInfo& player) override;
  void OnPlayerActivityChanged(const net::PlayerInfo& player) override;
  void OnWebRpcResponse(const std::string& reply) override;

  template <class Notice, class... Arguments>
  void Forward(Notice notice, const Arguments&... arguments) const {
    if (PhotonCallbacks) (PhotonCallbacks.get()->*notice)(arguments...);
  }

  Ref<IPhotonCallbacks> PhotonCallbacks;
  EventHandler EventResponse;
  RpcHandler WebRpcResponse;
  Action OnJoinFailed;
  Action SuccessFullyConnected;
  Action _OnConnectedToMaster;
  Action OnSuccessfullyLeaveRoomFromGame;
  RoutineHandle reconnectCoroutine;
};

}  // namespace tavlora
