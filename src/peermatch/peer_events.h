#pragma once

#include <string>

#include "core/records/http_replies.h"
#include "core/records/peer_events.h"
#include "match/chat/chat_channel.h"
#include "platform/net/frames/event.h"

namespace tavlora::peer {

// All that a phone says in a peer-hosted match. Every event goes to the whole room and comes back
// to its sender, who acts on it only then, like everybody else. Players are actor numbers.
class PeerEvents : public ChatChannel {
 public:
  // These speak for `SenderID`.
  void RaiseEventSendDiceNo(int DiceNumber) const;
  void RaiseEventAssignPlayerPinMove(int SelectedPinIndex) const;
  void PinMoveDone() const;

  static void RaiseEventSendPlayerGameData(const ModelJson::PlayerGameProperties& record);
  void RaiseEventPlayerLeftRoom() const;
  static void RaiseEventSendReConnect();
  static void RaiseEventSendWinnerUserData(const ModelJson::GetUserTotalGoldData& totals);

  // These count only from the host.
  static void RaiseEventAssignNextTurn(int NextPlayerTurnId);
  static void RaiseEventSendDisconnect(int player, bool ValidToRoll, bool Pinmovedone);
  static void RaiseEventSendDataToConnectedPlayer(const net::TextMap& snapshot);
  static void RaiseEventGameFinishedSentToConnectedPlayer(int connectedPlayerId);

  void RaiseEventSendMessage(const std::string& Message) override;
  void RaiseEventSendChatMessage(const std::string& Message) override;
  void RaiseEventSendEmojiMessage(const std::string& Message) override;

  static void RaiseEventSendBuddyRequest(int PlayerIdToMakeBuddy);
  static void RaiseEventSendBuddyRequestdDenied(int PlayerIdToSendDenyNotification);
  static void RaiseEventSendBuddyRequestdAccepted(int PlayerIdToSendAcceptNotification);

  // The player on turn.
  int SenderID = 0;

 private:
  // Lost when the phone is in no room.
  static void RaiseEvents(net::EventCode eventCode, const net::EventContent& content);
};

}  // namespace tavlora::peer
