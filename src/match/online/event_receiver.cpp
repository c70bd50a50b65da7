/*
 * Sorts the referee's events into two kinds. Chat, notices and departures are handled as they
 * arrive; the rest join a queue that is worked off in order, only while the board is at rest, so
 * that no news overtakes a move still being shown. Where a handler takes a record, the event's
 * JSON text is read into it first, and text that does not fit is dropped. The handlers then act
 * through the game, the turn replay, the move reporter and the chat.
 */
#include "match/online/event_receiver.h"

#include <algorithm>

#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/preferences.h"
#include "platform/json/json.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

using namespace ModelSocialProfile;

// Calls the method with the record that the text holds, if it holds one.
template <class Target, class Record>
void Deliver(std::string_view text, Target& target, void (Target::*method)(const Record&)) {
  // Record is deduced from the handler's parameter, so the handler decides how the text is read:
  // passing ListPlayers makes it a list of Playerdata.
  if (const Result<Record> record = json::Read<Record>(text)) (target.*method)(*record);
}

template <class Record>
void ShowChat(std::string_view text, TableChat& chat, void (TableChat::*method)(const Record&)) {
  // With chat switched off the event still counts as handled, so it is dropped and does not join
  // the queue.
  if (Preferences::IsOn(Constants::GAME_CHAT_ON)) Deliver(text, chat, method);
}

bool NamesASeat(const Playerdata& player) {
  return !player.UserId.empty() && rules::IsSeat(player.position);
}

// Shared by ListPlayers and PlayerLeft; only ListPlayers also hides the player's object.
void Remove(PlayerController& player) {
  player.RemoveData();
  player.RemoveDataForSearchingPlayerAnimation();
  TurnDisplay::ManageTimer(false, player);
}

}  // namespace

void EventReceiver::Receive(net::EventCode code, std::string content) {
  Event event{code, std::move(content)};
  // HandleAtOnce only reads the event, so its content is still whole when it is moved into the
  // queue.
  if (!HandleAtOnce(event)) waiting_.push_back(std::move(event));
  HandleWaiting();
}

void EventReceiver::HandleWaiting() {
  // The board is asked again before each event, because the one before may have set it moving; the
  // rest then stay queued for a later call.
  while (!waiting_.empty() && game_.Board().AtRest()) {
    // Taken out of the queue before it is handled, so the event stays valid and cannot be handled
    // twice, even if the queue changes meanwhile.
    const Event event = std::move(waiting_.front());
    waiting_.pop_front();
    Handle(event);
  }
}

bool EventReceiver::HandleAtOnce(const Event& event) {
  switch (event.code) {
    case Constants::SEND_MESSAGE_EVENT:
      ShowChat(event.content, chat_, &TableChat::SetPlayersMessageList);
      return true;
    case Constants::SEND_TEXT_MESSAGE_EVENT:
      ShowChat(event.content, chat_, &TableChat::SetPlayerMessageInBoard);
      return true;
    case Constants::SEND_EMOJI_MESSAGE_EVENT:
      ShowChat(event.content, chat_, &TableChat::SetPlayerEmojiMessageInBoard);
      return true;
    case Constants::RECIEVE_NO_PLAYER_FOUND_MSG:
      Deliver(event.content, *this, &EventReceiver::ShowNotice);
      return true;
    case Constants::LEAVE_PLAYER:
      Deliver(event.content, *this, &EventReceiver::Leave);
      return true;
  }
  // False sends the event to the queue, even when its code is one that Handle does not know.
  return false;
}

// A code without a case falls through the switch and the event is gone without effect.
void EventReceiver::Handle(const Event& event) {
  switch (event.code) {
    case Constants::SET_PLAYER_DATA:
      return Deliver(event.content, *this, &EventReceiver::ListPlayers);
    case Constants::SET_POSITION:
      return Deliver(event.content, *this, &EventReceiver::SetPositions);
    case Constants::FLASH_MESSAGE:
      return Deliver(event.content, *this, &EventReceiver::PlayerLeft);
    case Constants::START_PRIVATE_GAME:
      return game_.PrivateTableStatus(false);
    case Constants::START_GAME:
      game_.ResponsePopup.Hide();
      // ListPlayers reads this flag: a list that arrives after the start also hides the searching
      // display.
      game_.IsGameStart = true;
      return game_.Waiting().Hide();
    case Constants::WINNER_DECLARED:
      return Deliver(event.content, *this, &EventReceiver::DeclareWinner);
    // The echoes of the reports tell the board nothing that it has not seen for itself.
    case Constants::SET_TURN:
      return Deliver(event.content, turns_, &TurnReplay::BeginTurn);
    case Constants::RESPONSE_DICE_NUMBER:
      return Deliver(event.content, turns_, &TurnReplay::ShowRoll);
    case Constants::RESPONSE_PIN_SELECTED:
      return Deliver(event.content, turns_, &TurnReplay::ShowMove);
    case Constants::PIN_WIN_HOME:
      return Deliver(event.content, reporter_, &MoveReporter::SetPinToWinConatiner);
    case Constants::DESTROY_PIN:
      return Deliver(event.content, turns_, &TurnReplay::MissTurn);
    case Constants::EXTRA_TIMER:
      return Deliver(event.content, turns_, &TurnReplay::StartTimer);
    case Constants::FOREGROUND_COUNT:
      return Deliver(event.content, turns_, &TurnReplay::ResumeTurn);
    case Constants::UPDATED_PLAYER_DATA:
      return Deliver(event.content, turns_, &TurnReplay::PlacePins);
  }
}

// Until the start, players come and go and the others move up.
void EventReceiver::ListPlayers(const std::vector<Playerdata>& players) {
  // One bad entry rejects the whole list before any seat is touched. The check for an empty list
  // also protects players.front() below.
  if (players.empty() || !std::ranges::all_of(players, NamesASeat)) return;
  for (const auto& player : game_.gamePlayers) {
    // With only positions 0 and 2 listed, for example, a player at position 1 is cleared and
    // hidden.
    if (std::ranges::count(players, player->Position(), &Playerdata::position) > 0) continue;
    Remove(*player);
    player->object().Hide();
  }
  game_.SetPlayerData(players);
  // Reads the user id of each seat to tell who plays, so it must follow SetPlayerData.
  turns_.SeatPlayers();
  if (game_.IsGameStart) game_.SearchingPlayer.Hide();
  game_.SetPot(players.front().BetAmount, static_cast<int>(players.size()));
  game_.Waiting().PlayersChanged();
}

void EventReceiver::PlayerLeft(const FlashMsgModel& message) {
  PlayerController* player = game_.GetPlayer(message.UserId);
  if (!player) return;
  Remove(*player);
  // Compares the seats' user ids with the board, so it must run after Remove.
  turns_.SeatPlayers();
}

void EventReceiver::SetPositions(const Seats::Positions& positions) {
  // All positions are checked before either call, so a bad one changes neither the colours nor the
  // seats.
  if (!std::ranges::all_of(positions, rules::IsSeat, &PositionModel::Pos)) return;
  game_.SetColor(positions);
  game_.SetPlayerPositions(positions);
}

void EventReceiver::DeclareWinner(const PlayerWinning& winner) {
  if (winner.UserId.empty()) return;
  game_.SearchingPlayer.Hide();
  // Stops the timer, the blinking and the turn animation before a result is shown.
  turns_.ResetPlayer();
  winner.UserId == Preferences::GetUserId() ? game_.Results().ShowWin(winner)
                                            : game_.Results().ShowLoss(winner);
  PhotonManager::Instance->OnLeaveRoom();
}

void EventReceiver::ShowNotice(const PushNotificationMsg& notice) {
  game_.ShowMessagePopup(notice.Msg);
  // The popup must be up before the routine starts, or its wait would end at once.
  Run(LeaveIfTurnedAway());
}

// A table that turns a player away, or closes, says why; after that there is only the menu.
Routine EventReceiver::LeaveIfTurnedAway() {
  co_await Until([this] { return !game_.ResponsePopup.IsActive(); });
  if (!net::RoomClient::Instance().InRoom()) GameController::LoadMenuScene();
}

void EventReceiver::Leave(const BackgroundUserId& leaver) {
  // Another player's id does nothing here; their seat is cleared by the FLASH_MESSAGE event,
  // through PlayerLeft.
  if (leaver.UserId == Preferences::GetUserId()) GameController::Lobby();
}

}  // namespace tavlora
