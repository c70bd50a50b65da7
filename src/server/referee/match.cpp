/*
 * Runs a match from its first turn until it is decided. Events from phones enter through Hear,
 * which checks them against the seat and step in play, and a passed deadline enters through
 * TimeOut. The rules change the board and the turn, and the announcer then tells the table. Every
 * turn finishes in EndTurn, which gives the next one or leaves turn_ empty; an empty turn_ means
 * that the match is decided.
 */
#include "server/referee/match.h"

#include <stdexcept>
#include <utility>

#include "core/constants.h"
#include "core/records/pin_lists.h"
#include "server/referee/limits.h"

namespace tavlora::server::referee {
namespace {

using namespace ModelSocialProfile;

DiceNumberModel RollOf(const Player& mover, const TurnInPlay& turn) {
  return {mover.user, turn.play.seat, turn.play.die};
}

}  // namespace

Match::Match(const Terms& terms, Roster& roster, Announcer& announcer, Dice dice, Time now)
    : roster_(roster),
      announcer_(announcer),
      dice_(std::move(dice)),
      board_(rules::NewBoard(terms.variant, roster.Count(Standing::Seated),
                             terms.kind == TableKind::Team)) {
  GiveTurn(rules::FirstTurn(board_), now);
}

void Match::Hear(Player& sender, const net::EventView& event, Time now) {
  // Handled before the turn check, as any player may go to the background, whoever's turn it is.
  if (event.code == Constants::BACKGROUND) return GoToBackground(sender, now);
  if (!turn_ || sender.position != turn_->play.seat) return;
  const auto is = [&](net::EventCode code, rules::Step step) {
    return event.code == code && turn_->play.step == step;
  };
  if (is(Constants::SEND_DICE_NUMBER, rules::Step::Roll)) {
    Roll(sender, now);
  } else if (is(Constants::SEND_DICE_NUMBER, rules::Step::Choose)) {
    // A repeated request gets the number already rolled, and only the asker hears it, so asking
    // twice draws no second die.
    announcer_.Tell(sender, Constants::RESPONSE_DICE_NUMBER, RollOf(sender, *turn_));
  } else if (is(Constants::PIN_SELECTED, rules::Step::Choose)) {
    Pick(sender, event.content, now);
  } else if (is(Constants::PLAYER_WIN, rules::Step::Done) && turn_->outcome.finished) {
    // Passed on without ending the turn; that takes the report of the finished move, or the
    // deadline.
    announcer_.TellAll(event.code, PinWinHome{.UserId = sender.user}, sender.actor);
  } else if (is(Constants::PIN_MOVE_DONE, rules::Step::Done)) {
    announcer_.TellAll(event.code, FinishedMove(board_, sender, *turn_), sender.actor);
    EndTurn(now);
  }
}

void Match::Roll(const Player& mover, Time now) {
  TurnInPlay& turn = Running();
  rules::Turn& play = turn.play;
  rules::Roll(board_, play, rules::ShownNumber(board_, play, dice_()));
  // The step is already Done when the roll leaves nothing to choose, and only the report is
  // awaited. Otherwise the turn's deadline stands: a roll after 10 of the 30 seconds leaves 20 for
  // the choice.
  if (play.step == rules::Step::Done) turn.deadline = now + kReportTime;
  announcer_.TellAll(Constants::RESPONSE_DICE_NUMBER, RollOf(mover, turn));
}

// Of all that a phone says about its move, only the pin counts.
void Match::Pick(const Player& mover, std::string_view content, Time now) {
  const Result<PinSelectModel> choice = json::Read<PinSelectModel>(content);
  const std::optional<rules::PinNumber> pin = choice ? ChosenPin(*choice) : std::nullopt;
  TurnInPlay& turn = Running();
  const auto move = pin ? rules::PlanMove(board_, turn.play, *pin) : std::nullopt;
  // An unreadable choice or a pin that cannot move changes nothing, and the mover may choose again
  // until the deadline. Choose below relies on this check, since its value() needs a legal pin.
  if (!move) return;
  turn.outcome = rules::Choose(board_, turn.play, *pin).value();
  turn.deadline = now + kReportTime;
  PinSelectModel made = DescribeMove(mover.user, *move);
  made.IsRepeatMyTurn = turn.outcome.extra_turn;
  announcer_.TellAll(Constants::RESPONSE_PIN_SELECTED, made);
  if (turn.outcome.reached_home) {
    announcer_.TellAll(Constants::PIN_WIN_HOME, FinishedMove(board_, mover, turn));
  }
}

void Match::TimeOut(Time now) {
  // A turn that is Done lacks only the phone's report, so it ends without counting as missed.
  Running().play.step == rules::Step::Done ? EndTurn(now) : MissTurn(now);
}

void Match::EndTurn(Time now) {
  // Worked out from the running turn, before GiveTurn replaces it.
  const std::optional<rules::Turn> next = rules::NextTurn(board_, Running().play);
  if (next && !rules::IsDecided(board_)) return GiveTurn(*next, now);
  turn_.reset();
}

void Match::GiveTurn(const rules::Turn& play, Time now) {
  turn_ = TurnInPlay{.play = play, .deadline = now + kTurnTime};
  announcer_.TellAll(Constants::SET_TURN, NewTurn(board_, roster_, play.seat));
}

void Match::MissTurn(Time now) {
  Player& mover = roster_.At(Running().play.seat);
  // Missed turns and trips to the background share this count: four of one and two of the other
  // reach the limit of 6.
  ++mover.absences;
  announcer_.TellAll(Constants::DESTROY_PIN,
                     BackgroundUserId{mover.user, mover.absences, mover.position});
  // Eject ends the turn itself, so passing here as well would end a second one.
  if (mover.absences >= kAbsencesToBeOut) return Eject(mover, now);
  rules::Pass(Running().play);
  EndTurn(now);
}

void Match::GoToBackground(Player& player, Time now) {
  // Repeated reports count as one trip until Resynchronise clears the flag.
  if (std::exchange(player.in_background, true)) return;
  if (++player.absences >= kAbsencesToBeOut) Eject(player, now);
}

// Only a turn's record says whether its seat has captured, so each such seat gets one with no die.
void Match::TellCaptures(const Player& player, Time now) {
  for (const Player& other : roster_.With(Standing::Seated)) {
    if (!board_.seats[other.position].captured) continue;
    const TurnInPlay past{.play = {.seat = other.position, .step = rules::Step::Done},
                          .deadline = now};
    announcer_.Tell(player, Constants::FOREGROUND_COUNT, RunningTurn(board_, other, past, now));
  }
}

void Match::Resynchronise(Player& player, Time now) {
  player.in_background = false;
  // Once the match is decided there is no turn to describe, and the player gets the pins alone.
  if (turn_) {
    announcer_.Tell(player, Constants::FOREGROUND_COUNT,
                    RunningTurn(board_, roster_.At(turn_->play.seat), *turn_, now));
  }
  announcer_.Tell(player, Constants::UPDATED_PLAYER_DATA, AllPins(board_, roster_));
}

void Match::Eject(Player& player, Time now) {
  // The permission goes out first, because ShowOut removes the player from the room.
  announcer_.GrantLeave(player);
  announcer_.ShowOut(player);
  if (!turn_) return;
  rules::Leave(board_, turn_->play, player.position);
  // When someone else leaves and the match goes on, the mover keeps the turn and its deadline.
  if (player.position == turn_->play.seat || rules::IsDecided(board_)) EndTurn(now);
}

// Casting const away is sound here, because this overload is called only on a match that is not
// const.
TurnInPlay& Match::Running() { return const_cast<TurnInPlay&>(std::as_const(*this).Running()); }

const TurnInPlay& Match::Running() const {
  if (!turn_) throw std::logic_error("the match is decided and has no turn");
  return *turn_;
}

std::vector<UserId> Match::Winners() {
  std::vector<UserId> winners;
  for (const rules::Seat seat : rules::Winners(board_)) winners.push_back(roster_.At(seat).user);
  return winners;
}

}  // namespace tavlora::server::referee
