#include "match/online/move_reporter.h"

#include "core/preferences.h"
#include "core/records/pin_lists.h"
#include "match/online/event_controller.h"
#include "rules/standing.h"

namespace tavlora {
namespace {

// The pause before the report, which is the time that the players get to take in what happened.
constexpr double kNoMoveSeconds = 0.1;
constexpr double kPlainMoveSeconds = 1.2;
constexpr double kEventfulMoveSeconds = 2;

// Pins are named from 1.
std::string NumberInName(rules::PinNumber pin) { return std::to_string(pin + 1); }

}  // namespace

MoveReporter::MoveReporter(GameController& game, EventController& events)
    : game_(game), events_(events), own_user_(Preferences::GetUserId()) {
  game_.Board().RunBy(*this, *this);
}

bool MoveReporter::AcceptsTapsFor(rules::Seat seat) const {
  return !own_user_.empty() && UserAt(seat) == own_user_;
}

void MoveReporter::RollRequested(rules::Seat) { events_.SendDiceNumberEvent(own_user_); }

void MoveReporter::RollShown(rules::Seat seat, int, bool ends_turn) {
  if (ends_turn) SendPositionOfPinsToServer(seat, std::nullopt);
}

void MoveReporter::PinChosen(const rules::Move& move) {
  if (AcceptsTapsFor(move.seat)) events_.PinSelected(DescribeMove(own_user_, move));
}

void MoveReporter::MoveEnded(const rules::Move& move, const rules::Outcome& outcome) {
  CheckWinningStatus(move.seat);
  SendPositionOfPinsToServer(move.seat, outcome);
}

void MoveReporter::CaptureShown(const rules::Move& move, const rules::Outcome& outcome) {
  if (AcceptsTapsFor(move.seat)) SendBiteEventToServer(move.pins.front(), outcome.victims.front());
}

void MoveReporter::SetPinToWinConatiner(const ModelSocialProfile::PinMoveDoneModel& model) {
  if (const PlayerController* player = game_.GetPlayer(model.UserId))
    CheckWinningStatus(player->seat());
}

void MoveReporter::CheckWinningStatus(rules::Seat seat) {
  if (PinWinStatus || !AcceptsTapsFor(seat)) return;
  if (rules::HasFinished(game_.Board().State(), seat)) UpdateGameDataOnMasterServer();
}

void MoveReporter::UpdateGameDataOnMasterServer() {
  PinWinStatus = true;
  events_.PinWin(own_user_);
}

void MoveReporter::SendPositionOfPinsToServer(rules::Seat seat,
                                              const std::optional<rules::Outcome>& outcome) {
  game_.Turn().StopTimer();
  if (!AcceptsTapsFor(seat)) return;
  if (!outcome) return RaiseEventTurn(seat, /*IsRepeatMyTurn=*/false, kNoMoveSeconds);
  const bool eventful = outcome->reached_home || !outcome->victims.empty();
  RaiseEventTurn(seat, outcome->extra_turn || outcome->finished,
                 eventful ? kEventfulMoveSeconds : kPlainMoveSeconds);
}

void MoveReporter::SendBiteEventToServer(rules::PinNumber playerbiteIndex, rules::PinId victim) {
  events_.PinBite({.SelfUserId = own_user_,
                   .OpponentUserId = UserAt(victim.seat),
                   .myPlayerPinIndex = NumberInName(playerbiteIndex),
                   .OpponentPinIndex = NumberInName(victim.pin),
                   .IsOpponentPinBite = true,
                   .OpponetData = SetPositionsOfPins(victim.seat)});
}

ModelSocialProfile::PinMoveDoneModel MoveReporter::SetPositionsOfPins(rules::Seat seat) const {
  return {.PinIndexes = ListPins(game_.Board().State().seats[seat]), .IsMove = true};
}

void MoveReporter::RaiseEventTurn(rules::Seat seat, bool IsRepeatMyTurn, double delay) {
  ModelSocialProfile::PinMoveDoneModel report = SetPositionsOfPins(seat);
  report.UserId = own_user_;
  report.Dice_Number = game_.Board().DiceNumber();
  report.IsMove = false;
  report.IsRepeatMyTurn = IsRepeatMyTurn;
  After(delay, [this, report] { events_.PinMoveDone(report); });
}

}  // namespace tavlora
