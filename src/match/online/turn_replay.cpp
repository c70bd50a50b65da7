#include "match/online/turn_replay.h"

#include <algorithm>

#include "core/constants.h"
#include "core/preferences.h"
#include "core/records/pin_lists.h"
#include "match/game_controller.h"
#include "platform/device/log.h"
#include "platform/device/settings_store.h"
#include "platform/json/json.h"

namespace tavlora {
namespace {

using namespace ModelSocialProfile;

// One red ball for each absence; the absence for which there is no ball puts the player out.
void ReturnFromBackgroundData(const PlayerController& player, int BgCount) {
  for (int ball = 0; ball < std::min<int>(BgCount, player.RedBall.size()); ++ball) {
    player.RedBall[ball].Show();
  }
}

void StoreTurn(const auto& record) {
  Preferences::SetTurn(json::Write(record));
  SettingsStore::SetString(Constants::KEY_COLOR, record.Color.str());
}

bool IsOut(const PlayerController& player, int BgCount) {
  return BgCount > std::ssize(player.RedBall);
}

// False when an index lies off the path.
bool MovePin(const UpdatedPlayerPosition& entry, rules::SeatState& seat) {
  const std::vector<PinIndex> pins = entry.PinIndexes.value_or(std::vector<PinIndex>());
  for (std::size_t pin = 0; pin < std::min(pins.size(), seat.pins.size()); ++pin) {
    seat.pins[pin] = pins[pin]._PinIndex;
  }
  seat.sixes = 0;
  return std::ranges::all_of(seat.pins, rules::IsPathIndex);
}

}  // namespace

void TurnReplay::BeginTurn(const TurnModel& turn) {
  PlayerController* player = game_.GetPlayer(turn.UserId);
  if (!player) return;
  const int PlayerOnTurnPosition = game_.gamePlayers[board_.SeatOnTurn().value_or(0)]->Position();
  Log::Debug("GameController.instance.PlayerOnTurnPosition" + std::to_string(PlayerOnTurnPosition));
  StoreTurn(turn);
  ForgetDoubtfulSixes();
  GiveTurn(turn, *player);
}

// Sixes were missed while away, so a roll that moved nothing may have been the third. Counting too
// few only shows rings for a moment; counting too many would cost the player a move.
void TurnReplay::ForgetDoubtfulSixes() {
  if (!has_been_away_ || shown_ != Shown::Roll) return;
  board_.Pins().Container(board_.SeatOnTurn().value()).GetPlayerSixCount = 0;
}

void TurnReplay::ResumeTurn(const BgCountModel& state) {
  PlayerController* player = game_.GetPlayer(state.UserId);
  if (!player) return;
  const TurnModel turn{state.UserId,           state.Color,           state.Pos,
                       state.Remainingtime,    state.TotalActiontime, state.BgCount,
                       state.IsOpponentPinBite};
  StoreTurn(state);
  if (Constants::IsTeamUpEnabled) SettingsStore::SetString(Constants::KEY_PARTNER_USER_ID, "");
  const bool may_roll = state.IsDiceEnable && state.Remainingtime > 0;
  may_roll ? GiveTurn(turn, *player) : ShowTurn(turn, *player);
  if (IsOut(*player, state.BgCount)) GameController::Lobby();
}

void TurnReplay::GiveTurn(const TurnModel& turn, PlayerController& player) {
  ShowTurn(turn, player);
  board_.BeginTurn(player.seat());
  if (turn.UserId != Preferences::GetUserId()) return;
  game_.Turn().TurnAnimation.Show();
  TurnDisplay::Vibrate();
}

// The turn's display, with a die that cannot be tapped.
void TurnReplay::ShowTurn(const TurnModel& turn, PlayerController& player) {
  shown_ = Shown::Nothing;
  game_.SearchingPlayer.Hide();
  ResetPlayer();
  game_.AssignPlayerTurn(player.seat());
  board_.EndTurn();
  board_.Pins().Container(player.seat()).OpponentPinBite = turn.IsOpponentPinBite;
  ReturnFromBackgroundData(player, turn.BgCount);
  StartTimer(turn);
}

void TurnReplay::StartTimer(const TurnModel& turn) {
  PlayerController* player = game_.GetPlayer(turn.UserId);
  if (!player || turn.TotalActiontime <= 0) return;
  game_.Turn().StartTimer(*player, turn.TotalActiontime, turn.Remainingtime);
}

bool TurnReplay::IsOnTurn(std::string_view user) const {
  const PlayerController* player = game_.GetPlayer(user);
  return player && board_.SeatOnTurn() == player->seat();
}

// The referee repeats a number as often as it is asked, and a six must count once.
void TurnReplay::ShowRoll(const DiceNumberModel& roll) {
  if (shown_ != Shown::Nothing || !IsOnTurn(roll.UserId)) return;
  if (board_.ShowRoll(roll.Dice_Number)) shown_ = Shown::Roll;
}

void TurnReplay::ShowMove(const PinSelectModel& data) {
  const std::optional<rules::PinNumber> pin = ChosenPin(data);
  if (!pin || shown_ == Shown::Move || !IsOnTurn(data.UserId)) return;
  const rules::PinId id{*board_.SeatOnTurn(), *pin};
  if (!rules::PlanMove(board_.State(), id, data.Dice_Number)) return;
  // A phone that was away for the roll has marked nothing.
  if (!board_.IsMarked(id)) board_.MarkMovablePins(data.Dice_Number);
  if (board_.PlayMove(*pin)) shown_ = Shown::Move;
}

void TurnReplay::MissTurn(const BackgroundUserId& absent) {
  const PlayerController* player = game_.GetPlayer(absent.UserId);
  if (!player) return;
  ManageTimerOnEndOfTimer_ThreeSeconds(*player);
  ReturnFromBackgroundData(*player, absent.BgCount);
}

void TurnReplay::ManageTimerOnEndOfTimer_ThreeSeconds(const PlayerController& player) {
  if (board_.SeatOnTurn() == player.seat()) ResetPlayer();
}

void TurnReplay::ResetPlayer() {
  board_.EndTurn();
  game_.Turn().StopTimer();
  game_.StopBlinking();
  game_.Turn().TurnAnimation.Hide();
}

void TurnReplay::PlacePins(const std::vector<UpdatedPlayerPosition>& players) {
  rules::Board board = board_.State();
  for (const UpdatedPlayerPosition& entry : players) {
    const PlayerController* player = game_.GetPlayer(entry.UserId);
    if (!player || !MovePin(entry, board.seats[player->seat()])) return;
    if (IsOut(*player, entry.BgCount)) return GameController::Lobby();
    ReturnFromBackgroundData(*player, entry.BgCount);
  }
  has_been_away_ = true;
  board_.SetState(board);
}

}  // namespace tavlora
