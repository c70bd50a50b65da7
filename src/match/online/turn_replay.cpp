#include "match/online/turn_replay.h"

#include <algorithm>
#include <utility>

#include "core/constants.h"
#include "core/preferences.h"
#include "core/records/pin_lists.h"
#include "match/game_controller.h"
#include "platform/device/settings_store.h"
#include "platform/json/json.h"

namespace tavlora {
namespace {

using namespace ModelSocialProfile;

// One red ball for each absence; the absence for which there is no ball puts the player out.
void ReturnFromBackgroundData(const PlayerController& player, int BgCount) {
  for (int ball = 0; ball < std::min<int>(BgCount, player.RedBall().size()); ++ball) {
    player.RedBall()[ball].Show();
  }
}

void StoreTurn(const auto& record) {
  Preferences::SetTurn(json::Write(record));
  Preferences::SetMovingColor(record.Color.str());
}

bool IsOut(const PlayerController& player, int BgCount) {
  return BgCount > std::ssize(player.RedBall());
}

// A pair moves as one, so the jump of an announcement takes every pin that it lists.
std::vector<rules::PinNumber> ListedPins(const PinSelectModel& data) {
  std::vector<rules::PinNumber> pins;
  for (const PinStartAndEndPositions& pin :
       data.PinStartEndPos.value_or(std::vector<PinStartAndEndPositions>())) {
    const std::optional<int> number = ParseDecimal(pin.PinIndex.str());
    if (number && rules::IsPinNumber(*number)) pins.push_back(*number);
  }
  return pins;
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

TurnReplay::TurnReplay(GameController& game)
    : game_(game), view_(game.Board()), board_(GameController::EmptyBoard()) {}

void TurnReplay::SeatPlayers() {
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    const bool seated = !game_.gamePlayers[seat]->UserId.empty();
    if (seated == board_.seats[seat].playing) continue;
    board_.seats[seat] = {.playing = seated};
    seated ? view_.AddSeat(seat) : view_.RemoveSeat(seat);
  }
}

void TurnReplay::BeginTurn(const TurnModel& turn) {
  PlayerController* player = game_.GetPlayer(turn.UserId);
  if (!player) return;
  StoreTurn(turn);
  // Sixes were missed while away, so a roll that moved nothing may have been the third. Counting
  // too few only shows rings for a moment; counting too many would cost the player a move.
  if (has_been_away_ && turn_ && turn_->step != rules::Step::Roll && !moved_) {
    board_.seats[turn_->seat].sixes = 0;
  }
  GiveTurn(turn, *player);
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
  view_.BeginTurn(player.seat());
  if (turn.UserId != Preferences::GetUserId()) return;
  game_.Turn().TurnAnimation.Show();
  TurnDisplay::Vibrate();
}

// The turn's display, with a die that cannot be tapped.
void TurnReplay::ShowTurn(const TurnModel& turn, PlayerController& player) {
  turn_ = {.seat = player.seat()};
  moved_ = false;
  game_.SearchingPlayer.Hide();
  ResetPlayer();
  game_.AssignPlayerTurn(player.seat());
  view_.EndTurn();
  if (std::exchange(board_.seats[turn_->seat].captured, turn.IsOpponentPinBite) !=
      turn.IsOpponentPinBite) {
    view_.SetState(board_);
  }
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
  return player && IsOnTurn(*player);
}

bool TurnReplay::IsOnTurn(const PlayerController& player) const {
  return turn_ && turn_->seat == player.seat();
}

// The referee repeats a number as often as it is asked, and a six must count once.
void TurnReplay::ShowRoll(const DiceNumberModel& roll) {
  if (!IsOnTurn(roll.UserId) || !rules::Roll(board_, *turn_, roll.Dice_Number)) return;
  view_.ShowRoll(turn_->die, rules::MovablePins(board_, *turn_));
}

// Whatever this phone has seen of the roll, the move is the referee's.
void TurnReplay::ShowMove(const PinSelectModel& data) {
  const std::optional<rules::PinNumber> pin = ChosenPin(data);
  if (!pin || moved_ || !IsOnTurn(data.UserId)) return;
  const std::optional<rules::Move> move = AnnouncedMove(data, {turn_->seat, *pin});
  if (!move) return;
  const rules::Outcome outcome = rules::Apply(board_, *move);
  rules::Pass(*turn_);
  moved_ = true;
  view_.PlayMove(*move, outcome, board_);
}

// As the rules walk it on this board; where they would walk it elsewhere, or not at all, the pins
// jump to the cell that the referee names.
std::optional<rules::Move> TurnReplay::AnnouncedMove(const PinSelectModel& data,
                                                     rules::PinId id) const {
  if (!rules::IsPinNumber(id.pin)) return std::nullopt;
  const rules::Turn choice{.seat = id.seat, .step = rules::Step::Choose, .die = data.Dice_Number};
  const std::optional<rules::Move> planned = rules::PlanMove(board_, choice, id.pin);
  const std::optional<int> to = ParseDecimal(data.PosTo.str());
  if (planned && (!to || DescribeMove(data.UserId, *planned).PosTo == data.PosTo)) return planned;
  if (!to || !rules::IsPathIndex(*to) || *to == rules::kYard ||
      !rules::IsDieNumber(data.Dice_Number)) {
    return std::nullopt;
  }
  return rules::Move{.seat = id.seat,
                     .die = data.Dice_Number,
                     .pins = ListedPins(data),
                     .from = board_[id],
                     .walk = {*to}};
}

void TurnReplay::MissTurn(const BackgroundUserId& absent) {
  const PlayerController* player = game_.GetPlayer(absent.UserId);
  if (!player) return;
  ManageTimerOnEndOfTimer_ThreeSeconds(*player);
  ReturnFromBackgroundData(*player, absent.BgCount);
}

void TurnReplay::ManageTimerOnEndOfTimer_ThreeSeconds(const PlayerController& player) {
  if (IsOnTurn(player)) ResetPlayer();
}

void TurnReplay::ResetPlayer() {
  view_.EndTurn();
  game_.Turn().StopTimer();
  game_.StopBlinking();
  game_.Turn().TurnAnimation.Hide();
}

void TurnReplay::PlacePins(const std::vector<UpdatedPlayerPosition>& players) {
  game_.LoaderPanel.Hide();
  if (players.empty()) return;
  rules::Board board = board_;
  for (const UpdatedPlayerPosition& entry : players) {
    const PlayerController* player = game_.GetPlayer(entry.UserId);
    if (!player || !MovePin(entry, board.seats[player->seat()])) return;
    if (IsOut(*player, entry.BgCount)) return GameController::Lobby();
    ReturnFromBackgroundData(*player, entry.BgCount);
  }
  has_been_away_ = true;
  board_ = board;
  view_.SetState(board_);
}

}  // namespace tavlora
