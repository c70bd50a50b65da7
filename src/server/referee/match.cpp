#include "server/referee/match.h"

#include "core/constants.h"
#include "core/records/pin_lists.h"
#include "server/referee/limits.h"
#include "server/referee/turn_records.h"

namespace tavlora::server::referee {
namespace {

using namespace ModelSocialProfile;

DiceNumberModel RollOf(const Player& mover, const Turn& turn) {
  return {mover.user, turn.seat, turn.die};
}

}  // namespace

Match::Match(const Terms& terms, Roster& roster, Announcer& announcer, Dice dice, Time now)
    : roster_(roster),
      announcer_(announcer),
      dice_(std::move(dice)),
      board_(rules::NewBoard(terms.variant, roster.Count(Standing::Seated),
                             terms.kind == TableKind::Team)) {
  GiveTurn(0, now);
}

void Match::Hear(Player& sender, const net::EventView& event, Time now) {
  if (event.code == Constants::BACKGROUND) return GoToBackground(sender, now);
  if (sender.position == turn_.seat) HearMover(sender, event, now);
}

void Match::HearMover(Player& mover, const net::EventView& event, Time now) {
  const auto is = [&](net::EventCode code, Step step) {
    return event.code == code && turn_.step == step;
  };
  if (is(Constants::SEND_DICE_NUMBER, Step::Roll)) {
    Roll(mover, now);
  } else if (is(Constants::SEND_DICE_NUMBER, Step::Pick)) {
    announcer_.Tell(mover, Constants::RESPONSE_DICE_NUMBER, RollOf(mover, turn_));
  } else if (is(Constants::PIN_SELECTED, Step::Pick)) {
    Pick(mover, event.content, now);
  } else if (is(Constants::PLAYER_WIN, Step::Report) && turn_.outcome.finished) {
    announcer_.TellAll(event.code, PinWinHome{.UserId = mover.user}, mover.actor);
  } else if (is(Constants::PIN_MOVE_DONE, Step::Report)) {
    announcer_.TellAll(event.code, FinishedMove(board_, mover, turn_), mover.actor);
    EndTurn(now);
  }
}

void Match::Roll(const Player& mover, Time now) {
  rules::SeatState& seat = board_.seats[turn_.seat];
  turn_.die = rules::ApplyForcedSix(seat, dice_());
  turn_.step = Step::Pick;
  const bool counts = rules::CountRoll(seat, turn_.die);
  if (!counts || rules::MovablePins(board_, turn_.seat, turn_.die).empty()) AwaitReport(now);
  announcer_.TellAll(Constants::RESPONSE_DICE_NUMBER, RollOf(mover, turn_));
}

// Of all that a phone says about its move, only the pin counts.
void Match::Pick(const Player& mover, std::string_view content, Time now) {
  const Result<PinSelectModel> choice = json::Read<PinSelectModel>(content);
  const std::optional<rules::PinNumber> pin = choice ? ChosenPin(*choice) : std::nullopt;
  const auto move = pin ? rules::PlanMove(board_, {turn_.seat, *pin}, turn_.die) : std::nullopt;
  if (!move) return;
  turn_.outcome = rules::Apply(board_, *move);
  AwaitReport(now);
  PinSelectModel made = DescribeMove(mover.user, *move);
  made.IsRepeatMyTurn = turn_.outcome.extra_turn;
  announcer_.TellAll(Constants::RESPONSE_PIN_SELECTED, made);
  if (turn_.outcome.reached_home) {
    announcer_.TellAll(Constants::PIN_WIN_HOME, FinishedMove(board_, mover, turn_));
  }
}

void Match::AwaitReport(Time now) {
  turn_.step = Step::Report;
  turn_.deadline = now + kReportTime;
}

void Match::TimeOut(Time now) { turn_.step == Step::Report ? EndTurn(now) : MissTurn(now); }

void Match::EndTurn(Time now) {
  if (!rules::Winners(board_).empty()) {
    turn_.step = Step::Decided;
    return;
  }
  const bool again = turn_.outcome.extra_turn && rules::IsRacing(board_, turn_.seat);
  GiveTurn(again ? turn_.seat : rules::NextSeat(board_, turn_.seat).value(), now);
}

void Match::GiveTurn(rules::Seat seat, Time now) {
  turn_ = {.seat = seat, .deadline = now + kTurnTime};
  announcer_.TellAll(Constants::SET_TURN, NewTurn(board_, roster_, seat));
}

void Match::MissTurn(Time now) {
  Player& mover = roster_.At(turn_.seat);
  ++mover.absences;
  announcer_.TellAll(Constants::DESTROY_PIN,
                     BackgroundUserId{mover.user, mover.absences, mover.position});
  mover.absences < kAbsencesToBeOut ? EndTurn(now) : Eject(mover, now);
}

void Match::GoToBackground(Player& player, Time now) {
  if (std::exchange(player.in_background, true)) return;
  if (++player.absences >= kAbsencesToBeOut) Eject(player, now);
}

// Only a turn's record says whether its seat has captured, so each such seat gets one with no die.
void Match::TellCaptures(const Player& player, Time now) {
  for (const Player& other : roster_.With(Standing::Seated)) {
    if (!board_.seats[other.position].captured) continue;
    const Turn past{.seat = other.position, .step = Step::Report, .deadline = now};
    announcer_.Tell(player, Constants::FOREGROUND_COUNT, RunningTurn(board_, other, past, now));
  }
}

void Match::Resynchronise(Player& player, Time now) {
  player.in_background = false;
  if (!IsDecided()) {
    announcer_.Tell(player, Constants::FOREGROUND_COUNT,
                    RunningTurn(board_, roster_.At(turn_.seat), turn_, now));
  }
  announcer_.Tell(player, Constants::UPDATED_PLAYER_DATA, AllPins(board_, roster_));
}

void Match::Eject(Player& player, Time now) {
  announcer_.GrantLeave(player);
  announcer_.ShowOut(player);
  TakeOffBoard(player.position);
  if (player.position == turn_.seat || !rules::Winners(board_).empty()) EndTurn(now);
}

// A seat that has finished keeps its claim, but its partner cannot win for it by walking away.
void Match::TakeOffBoard(rules::Seat seat) {
  if (rules::HasFinished(board_, seat)) return;
  rules::Leave(board_, seat);
  const rules::Seat partner = rules::Partner(seat);
  if (board_.teams && rules::HasFinished(board_, partner)) rules::Leave(board_, partner);
}

std::vector<UserId> Match::Winners() {
  std::vector<UserId> winners;
  for (const rules::Seat seat : rules::Winners(board_)) winners.push_back(roster_.At(seat).user);
  return winners;
}

}  // namespace tavlora::server::referee
