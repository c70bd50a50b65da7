/*
 * Packs what a phone has to say into room events, which share one private sender. Dice, pin and
 * move-done events carry SenderID, the player on turn, so it must be up to date before they are
 * raised; the remaining events name a player by argument, name this phone's own actor, or carry
 * text. The shape of the content is part of the agreement with the receivers, which read it back
 * by type and key.
 */
#include "peermatch/peer_events.h"

#include "core/constants.h"
#include "peermatch/table/snapshot.h"
#include "platform/device/settings_store.h"
#include "platform/json/json.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {
namespace {

int OwnActor() { return net::RoomClient::Instance().LocalPlayer().actor; }

}  // namespace

void PeerEvents::RaiseEvents(net::EventCode eventCode, const net::EventContent& content) {
  net::RoomClient::Instance().RaiseEvent(eventCode, content);
}

// The player in the map can differ from the phone that raises the event, as when the host plays
// for someone who is away. With SenderID 3 and a five, the content is sender 3 and dice number 5.
void PeerEvents::RaiseEventSendDiceNo(int DiceNumber) const {
  RaiseEvents(Constants::SendDiceNo_Event,
              net::IntegerMap{{Constants::KEY_SENDERID, SenderID},
                              {Constants::KEY_DICENUMBER, DiceNumber}});
}

// Carries the chosen pin for the player on turn, again under SenderID rather than this phone's
// actor.
void PeerEvents::RaiseEventAssignPlayerPinMove(int SelectedPinIndex) const {
  RaiseEvents(Constants::AssignPlayerPinMove_Event,
              net::IntegerMap{{Constants::KEY_SENDERID, SenderID},
                              {Constants::KEY_SELECTEDPININDEX, SelectedPinIndex}});
}

void PeerEvents::PinMoveDone() const {
  RaiseEvents(Constants::PinMoveDone, net::IntegerMap{{Constants::KEY_SENDERID, SenderID}});
}

void PeerEvents::RaiseEventSendPlayerGameData(const ModelJson::PlayerGameProperties& record) {
  RaiseEvents(Constants::SendPlayerGameData, json::Write(record));
}

void PeerEvents::RaiseEventPlayerLeftRoom() const {
  // A player who leaves on their own turn first reports the move as done, then says farewell. If
  // SenderID is 3 and this phone is actor 2, the farewell goes out alone.
  if (SenderID == OwnActor()) PinMoveDone();
  RaiseEvents(Constants::SendPlayerLeftRoom, OwnActor());
}

void PeerEvents::RaiseEventSendReConnect() { RaiseEvents(Constants::SendConnectEvent, OwnActor()); }

// The totals travel as text under their own keys, including the numbers among them.
void PeerEvents::RaiseEventSendWinnerUserData(const ModelJson::GetUserTotalGoldData& totals) {
  RaiseEvents(Constants::SendWinUserData_Event,
              net::TextMap{{Constants::USER_ID, totals.UserId},
                           {Constants::USER_WINNING_AMOUNT, totals.TotalGold},
                           {Constants::LEVEL, totals.Level},
                           {Constants::TOTAL_EARNINGS, totals.TotalEarning},
                           {Constants::LEAGUE, totals.League},
                           {Constants::GAMES_WON, totals.GamesWon},
                           {Constants::GAME_PLAYED, totals.GamePlayed},
                           {Constants::WIN_RATE, totals.WinRate},
                           {Constants::PLAYER_2WIN, totals.Player2Win},
                           {Constants::PLAYER_4WIN, totals.Player4Win}});
}

void PeerEvents::RaiseEventAssignNextTurn(int NextPlayerTurnId) {
  RaiseEvents(Constants::AssignNextTurn_Event, NextPlayerTurnId);
}

// The map holds text, so the actor and both flags are converted: actor 2 becomes "2". ValidToRoll
// tells whether a roll is the step now due.
void PeerEvents::RaiseEventSendDisconnect(int player, bool ValidToRoll, bool Pinmovedone) {
  RaiseEvents(Constants::SendDisconnectEvent,
              net::TextMap{{Constants::KEY_OTHERPLAYERID, std::to_string(player)},
                           {Constants::KEY_VALIDTOROLL, FlagText(ValidToRoll)},
                           {Constants::KEY_PIN_MOVE_DONE, FlagText(Pinmovedone)}});
}

void PeerEvents::RaiseEventSendDataToConnectedPlayer(const net::TextMap& snapshot) {
  RaiseEvents(Constants::SendDataToConnectedPlayer, snapshot);
}

// The room hears this too, but the id singles out one phone: the controller there compares it with
// its own actor and goes to the lobby, provided that the host sent it.
void PeerEvents::RaiseEventGameFinishedSentToConnectedPlayer(int connectedPlayerId) {
  RaiseEvents(Constants::SendGameFinishedEvent, connectedPlayerId);
}

// The name is read from the settings at the time of sending and travels with the message, because
// receivers put both in their message list.
void PeerEvents::RaiseEventSendMessage(const std::string& Message) {
  RaiseEvents(
      Constants::SendMessage_Event,
      net::TextMap{{Constants::KEY_USER_NAME, SettingsStore::GetString(Constants::USER_NAME)},
                   {Constants::KEY_MESSAGE, Message}});
}

// Bare text without a name; receivers find the seat from the sender of the event.
void PeerEvents::RaiseEventSendChatMessage(const std::string& Message) {
  RaiseEvents(Constants::SendChatTextMessage_Event, Message);
}

void PeerEvents::RaiseEventSendEmojiMessage(const std::string& Message) {
  RaiseEvents(Constants::SendEmojiMessage_Event, Message);
}

// The number is the player being asked. The one who asks is known from the event's sender, and the
// two answers below work the same way in reverse.
void PeerEvents::RaiseEventSendBuddyRequest(int PlayerIdToMakeBuddy) {
  RaiseEvents(Constants::SendBuddyRequest, PlayerIdToMakeBuddy);
}

void PeerEvents::RaiseEventSendBuddyRequestdDenied(int PlayerIdToSendDenyNotification) {
  RaiseEvents(Constants::SendBuddyRequestResponseDenied, PlayerIdToSendDenyNotification);
}

void PeerEvents::RaiseEventSendBuddyRequestdAccepted(int PlayerIdToSendAcceptNotification) {
  RaiseEvents(Constants::SendBuddyRequestResponseAccepted, PlayerIdToSendAcceptNotification);
}

}  // namespace tavlora::peer
