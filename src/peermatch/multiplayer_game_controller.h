#pragma once

#include <optional>
#include <string>

#include "core/photon_callbacks.h"
#include "core/response_popup_handeller.h"
#include "peermatch/buddies/buddy_desk.h"
#include "peermatch/gathering.h"
#include "peermatch/play/peer_match.h"

namespace tavlora::peer {

// Runs the game scene at a table without a referee. It hears the room, and hands each thing on to
// the gathering, the match, the chat or the buddy cards.
class MultiplayerGameController : public Component, public IPhotonCallbacks, public PeerEvents {
 public:
  MultiplayerGameController(Object canvas, GameController& game);

  void GotResponse(net::EventCode eventCode, const net::EventContent& content, int senderId);
  static void PlayerLeftRoom();

  void JoinedRoom() override;
  void ConnectionFail(net::DisconnectCause cause) override;
  void OnPhotonPlayerActivityChanged(const net::PlayerInfo& otherPlayer) override;
  void PhotonPlayerDisconnected(const net::PlayerInfo& otherPlayer) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void RegisterEvent();
  Routine Check() const;

  // Starts the match if the table has just become complete.
  bool HasMatch();
  void ReceiveChat(const PeerEvent& event, rules::Seat seat);
  void SetPlayerMessageInBoard(rules::Seat seat, const std::string& message) const;
  void SetPlayerEmojiMessageInBoard(rules::Seat seat, const std::string& message) const;
  void SetPlayersMessageList(const net::TextMap& MessageData) const;
  void GiveUp();
  void Dismiss(const std::string& reason);

  GameController& game_;
  const Object MultiplayerWork = Find("MultiplayerWork");
  ResponsePopupHandeller& ResponsePopup =
      MultiplayerWork.Find("ResponsePopup").Add<ResponsePopupHandeller>();
  Gathering gathering_{game_};
  std::optional<PeerMatch> match_;
  std::optional<BuddyDesk> buddies_;
};

}  // namespace tavlora::peer
