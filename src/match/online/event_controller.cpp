/*
 * Links the match to the room connection in both directions. Outgoing requests and reports are
 * written as JSON and pass through RaiseText to the room client. Incoming events arrive in
 * ServerResponse, which keeps those that carry text and hands them to the receiver. The
 * constructor joins the helpers to one another, and Start takes over the connection's event
 * callback before it announces this player to the referee.
 */
#include "match/online/event_controller.h"

#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/preferences.h"
#include "match/exit/exit_game_handeller.h"
#include "match/exit/room_return.h"
#include "platform/device/log.h"
#include "platform/net/room_client.h"

namespace tavlora {

using namespace ModelSocialProfile;

EventController::EventController(Object canvas, GameController& game)
    : Component(std::move(canvas)),
      turns_(game),
      reporter_(game, *this, turns_),
      chat_(game, game.Chat()),
      receiver_(game, chat_, reporter_, turns_) {
  game.Waiting().StartAsked().Connect(*this, [this] { StartPrivateGame(); });
  RoomReturn::StillInRoom.Connect(*this, [this] { ForeGround(Preferences::GetUserId()); });
}

void EventController::Start() {
  // Detach has to come first, since after AttachEvent it could take away the handler just set.
  PhotonManager::Instance->Detach();
  PhotonManager::Instance->AttachEvent(
      Guard(std::bind_front(&EventController::ServerResponse, this)));
  PhotonManager::FocusLost.Connect(*this, [this] { BackGround(Preferences::GetUserId()); });
  PhotonManager::FocusRegained.Connect(*this, [this] { ForeGround(Preferences::GetUserId()); });
  ExitGameHandeller::GiveUpConfirmed.Connect(*this,
                                             [this] { LeaveRoom(Preferences::GetUserId()); });
  // Sent last, when the handler and the signals are connected, so that an answer finds someone
  // listening.
  SendGameinitEvent();
}

void EventController::SendGameinitEvent() {
  RaiseEvent(Constants::SEND_GAME_INIT, json::StringMap{{"UserId", Preferences::GetUserId()}});
}

void EventController::SendDiceNumberEvent(const std::string& UserID) {
  RaiseEvent(Constants::SEND_DICE_NUMBER, json::StringMap{{"UserId", UserID}});
}

void EventController::PinSelected(const PinSelectModel& selection) {
  RaiseEvent(Constants::PIN_SELECTED, selection);
}

void EventController::PinMoveDone(const PinMoveDoneModel& report) {
  RaiseEvent(Constants::PIN_MOVE_DONE, report);
}

void EventController::PinBite(const ModelJson::PlayerBiteData& objdata) {
  RaiseEvent(Constants::PIN_BITE, objdata);
}

// The event code alone carries the request, so a default value takes the place of a record.
void EventController::StartPrivateGame() { RaiseEvent(Constants::START_PRIVATE_GAME, json::Any()); }

void EventController::PinWin(const std::string& UserId) {
  RaiseEvent(Constants::PLAYER_WIN,
             PinWinHome{.UserId = UserId, .RoomCode = Preferences::GetProfileOrGuest().RoomCode});
}

void EventController::LeaveRoom(const std::string& UserId) {
  // The same record type as in PinWin, but RoomCode keeps its default.
  RaiseEvent(Constants::LEAVE_ROOM, PinWinHome{.UserId = UserId});
}

void EventController::BackGround(const std::string& UserId) {
  RaiseEvent(Constants::BACKGROUND, BackgroundUserId{.UserId = UserId});
}

// Reached in two ways: when the app regains focus, and when RoomReturn signals that the player is
// still in the room.
void EventController::ForeGround(const std::string& UserId) {
  RaiseEvent(Constants::FOREGROUND, BackgroundUserId{.UserId = UserId});
}

void EventController::RaiseText(net::EventCode code, std::string content) {
  // Logged before the send, because the move below gives the text away.
  Log::Debug("RAISING EVENT::::::EVENT CODE " + std::to_string(code) + " DATA " + content);
  net::RoomClient::Instance().RaiseEvent(code, std::move(content));
}

void EventController::ServerResponse(net::EventCode Responsecode, const net::EventContent& data,
                                     int senderID) {
  const auto* text = std::get_if<std::string>(&data);
  // Event content can hold other types than text; such an event is dropped before it is logged or
  // received.
  if (!text) return;
  Log::Debug("Responsecode is :: " + std::to_string(Responsecode) + " , data is : " + *text +
             ", senderID is :: " + std::to_string(senderID));
  receiver_.Receive(Responsecode, *text);
}

}  // namespace tavlora
