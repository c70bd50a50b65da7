#include "match/online/move_reporter.h"

#include "core/preferences.h"
#include "core/records/pin_lists.h"
#include "match/online/event_controller.h"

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
  if (!ends_turn) return;
  game_.Turn().StopTimer();
  if (AcceptsTapsFor(seat)) RaiseEventTurn(seat, /*IsRepeatMyTurn=*/false, kNoMoveSeconds);
}

void MoveReporter::PinChosen(const rules::Move& move) {
  if (AcceptsTapsFor(move.seat)) events_.PinSelected(DescribeMove(own_user_, move));
}

void MoveReporter::MoveEnded(const rules::Move& move, const rules::Outcome& outcome) {
  game_.Turn().StopTimer();
  if (!AcceptsTapsFor(move.seat)) return;
  if (outcome.finished) events_.PinWin(own_user_);
  const bool eventful = outcome.reached_home || !outcome.victims.empty();
  RaiseEventTurn(move.seat, outcome.extra_turn || outcome.finished,
                 eventful ? kEventfulMoveSeconds : kPlainMoveSeconds);
}

void MoveReporter::CaptureShown(const rules::Move& move, const rules::Outcome& outcome) {
  if (!AcceptsTapsFor(move.seat)) return;
  const rules::PinId victim = outcome.victims.front();
  events_.PinBite({.SelfUserId = own_user_,
                   .OpponentUserId = UserAt(victim.seat),
                   .myPlayerPinIndex = NumberInName(move.pins.front()),
                   .OpponentPinIndex = NumberInName(victim.pin),
                   .IsOpponentPinBite = true,
                   .OpponetData = PositionsOfPins(victim.seat)});
}

ModelSocialProfile::PinMoveDoneModel MoveReporter::PositionsOfPins(rules::Seat seat) const {
  return {.PinIndexes = ListPins(game_.Board().State().seats[seat]), .IsMove = true};
}

void MoveReporter::RaiseEventTurn(rules::Seat seat, bool IsRepeatMyTurn, double delay) {
  ModelSocialProfile::PinMoveDoneModel report = PositionsOfPins(seat);
  report.UserId = own_user_;
  report.Dice_Number = game_.Board().DiceNumber();
  report.IsMove = false;
  report.IsRepeatMyTurn = IsRepeatMyTurn;
  After(delay, [this, report] { events_.PinMoveDone(report); });
}

}  // namespace tavlora
