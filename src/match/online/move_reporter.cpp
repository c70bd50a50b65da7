/*
 * Answers the board's callbacks at a refereed table by sending events through the event
 * controller. A tap asks for a roll or announces the chosen pin, and once the move has been shown
 * a delayed report says where the pins stand. Apart from the request for a roll, events go out
 * only for the seat of this phone's own user. Two flags last between callbacks: one marks a
 * capture until the next report, the other lets a finish be reported only once.
 */
#include "match/online/move_reporter.h"

#include "core/preferences.h"
#include "core/records/pin_lists.h"
#include "match/online/event_controller.h"
#include "platform/device/log.h"
#include "rules/standing.h"

namespace tavlora {
namespace {

// The pause before the report, which is the time that the players get to take in what happened.
constexpr double kNoMoveSeconds = 0.1;
constexpr double kPlainMoveSeconds = 1.2;
// For a move that captured a pin or reached home.
constexpr double kEventfulMoveSeconds = 2;

// Pins are named from 1.
std::string NumberInName(rules::PinNumber pin) { return std::to_string(pin + 1); }

}  // namespace

MoveReporter::MoveReporter(GameController& game, EventController& events, const TurnReplay& turns)
    : game_(game), events_(events), turns_(turns), own_user_(Preferences::GetUserId()) {
  game_.Board().RunBy(*this, *this);
}

bool MoveReporter::AcceptsTapsFor(rules::Seat seat) const {
  // An empty own id must match no seat, because a seat without a player has an empty UserId too.
  return !own_user_.empty() && UserAt(seat) == own_user_;
}

void MoveReporter::RollRequested(rules::Seat) { events_.SendDiceNumberEvent(own_user_); }

// With no pin selected, the report lists four pins in the yard.
void MoveReporter::RollShown(rules::Seat seat, int, bool ends_turn) {
  // A roll that leaves the turn open sends nothing here; the report then follows the move.
  if (ends_turn) SendPositionOfPinsToServer(seat, {.PinIndexes = ListPins({})}, /*eventful=*/false);
}

void MoveReporter::PinChosen(rules::PinId pin) {
  // Planned on the replay's board only to describe the move; if the rules allow none for this pin,
  // nothing is sent.
  const auto move = rules::PlanMove(turns_.board(), turns_.turn(), pin.pin);
  if (!move || !AcceptsTapsFor(pin.seat)) return;
  ModelSocialProfile::PinSelectModel selection = DescribeMove(own_user_, *move);
  selection.IsRepeatMyTurn = IsRepeatMyTurn;
  events_.PinSelected(selection);
}

// Only the jump out of the yard is over while its selection still counts as pending.
void MoveReporter::MoveEnded(const rules::Move& move, const rules::Outcome& outcome) {
  game_.Board().CheckWinner(move.seat);
  // Sent at once, while the report below waits for its pause, so the referee hears of the finish
  // first.
  ReportFinish(move.seat);
  SendPositionOfPinsToServer(move.seat,
                             {.PinIndexes = SetPositionsOfPins(move.seat),
                              .IsMove = move.from == rules::kYard,
                              .IsRepeatMyTurn = outcome.extra_turn || outcome.finished},
                             !outcome.victims.empty() || outcome.reached_home);
}

void MoveReporter::CaptureShown(const rules::Move& move, const rules::Outcome& outcome) {
  IsRepeatMyTurn = true;
  // The event names one biter and one victim, the first of each, so neither list may be empty.
  if (AcceptsTapsFor(move.seat)) SendBiteEventToServer(move.pins.front(), outcome.victims.front());
}

void MoveReporter::SetPinToWinConatiner(const ModelSocialProfile::PinMoveDoneModel& model) {
  if (const PlayerController* player = game_.GetPlayer(model.UserId)) ReportFinish(player->seat());
}

void MoveReporter::ReportFinish(rules::Seat seat) {
  // MoveEnded and the referee's PIN_WIN_HOME both lead here; PinWinStatus lets the first that
  // finds the seat finished report it and stops the other.
  if (PinWinStatus || !AcceptsTapsFor(seat) || !rules::HasFinished(turns_.board(), seat)) return;
  UpdateGameDataOnMasterServer();
  // A team wins only once both partners are home; until then the one at home is told so.
  if (rules::IsHomeBeforePartner(turns_.board(), seat)) {
    game_.Results().ShowHome(*game_.gamePlayers[seat], rules::CountFinished(turns_.board()));
  }
}

void MoveReporter::UpdateGameDataOnMasterServer() {
  PinWinStatus = true;
  events_.PinWin(own_user_);
}

void MoveReporter::SendPositionOfPinsToServer(rules::Seat seat,
                                              ModelSocialProfile::PinMoveDoneModel report,
                                              bool eventful) {
  // The timer and the flag are reset whichever seat moved; only the sending depends on the seat.
  game_.Turn().StopTimer();
  // Clears the member only; the report keeps the value that the caller gave it.
  IsRepeatMyTurn = false;
  report.UserId = own_user_;
  report.Dice_Number = game_.Board().DiceNumber();
  if (AcceptsTapsFor(seat)) RaiseEventTurn(report, eventful);
}

void MoveReporter::RaiseEventTurn(const ModelSocialProfile::PinMoveDoneModel& report,
                                  bool eventful) {
  Log::Debug("PinMoveDoneCalled");
  const double pause = eventful ? kEventfulMoveSeconds : kPlainMoveSeconds;
  // With no movable pin the wait is 0.1 seconds, even for an eventful move; otherwise it is 2
  // seconds for an eventful move and 1.2 for a plain one. The report is captured by copy because
  // the argument is gone when the callback runs.
  After(game_.Board().NumberOfMovablePins() == 0 ? kNoMoveSeconds : pause,
        [this, report] { events_.PinMoveDone(report); });
}

void MoveReporter::SendBiteEventToServer(rules::PinNumber biter, rules::PinId victim) {
  // TurnReplay applies a move to its board before the view plays it, so these are the victim's
  // pins as the capture left them.
  const ModelSocialProfile::PinMoveDoneModel opponent_Data{
      .PinIndexes = SetPositionsOfPins(victim.seat), .IsMove = true};
  // Biter 0 and victim pin 3 are named "1" and "4".
  events_.PinBite({.SelfUserId = own_user_,
                   .OpponentUserId = UserAt(victim.seat),
                   .myPlayerPinIndex = NumberInName(biter),
                   .OpponentPinIndex = NumberInName(victim.pin),
                   .IsOpponentPinBite = true,
                   .OpponetData = opponent_Data});
}

std::vector<ModelSocialProfile::PinIndex> MoveReporter::SetPositionsOfPins(rules::Seat seat) const {
  return ListPins(turns_.board().seats[seat]);
}

}  // namespace tavlora
