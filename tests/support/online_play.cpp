/*
 * Plays an online match from what the phones show. PlayToResult repeats PlayTurn until all phones
 * show a result, and after each turn gives the boards a moment to agree. PlayTurn finds the phone
 * that may roll, taps its die, and then taps the pin that BestMarkedPin picks until somebody may
 * roll again. No state is kept here between calls, so each decision starts from the phones'
 * present screens.
 */
#include "support/online_play.h"

#include <algorithm>
#include <set>

#include "core/constants.h"
#include "rules/rules.h"

namespace tavlora::testing {
namespace {

// Long enough for three absent players' turns.
constexpr double kLongestWaitForATurn = 100;
constexpr int kMostTurns = 5000;

// Rebuilds a rules board from a phone's answer, so that PlanMove and Victims can judge moves on
// it. Fields not set here keep their defaults.
rules::Board RulesBoard(const drive::BoardAnswer& shown, const std::string& variant) {
  rules::Board board{.variant = rules::VariantNamed(variant).value()};
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    const drive::SeatAnswer& state = shown.seats[seat];
    board.seats[seat] = {.playing = state.playing, .pins = state.pins, .captured = state.captured};
  }
  return board;
}

// Needs a seat on turn, since shown.turn serves as an index. None comes back when no marked pin
// has a move better than the starting merit.
std::optional<rules::PinNumber> BestMarkedPin(const drive::BoardAnswer& shown,
                                              const std::string& variant) {
  const rules::Board board = RulesBoard(shown, variant);
  std::optional<rules::PinNumber> best;
  std::pair<bool, rules::PathIndex> best_merit{false, rules::kYard};
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    const auto move = rules::PlanMove(board, {shown.turn, pin}, shown.die);
    if (!move || !shown.seats[shown.turn].marked[pin]) continue;
    // Pairs compare their first part first, so a capture that ends on index 10 beats a plain move
    // to index 40. Leaving the yard counts as reaching kLastRingIndex, which puts it ahead of
    // plain moves that end lower on the path.
    const std::pair merit(!rules::Victims(board, *move).empty(),
                          move->from == rules::kYard ? rules::kLastRingIndex : move->to());
    // The strict comparison leaves a tie with the lower pin number.
    if (merit > best_merit) std::tie(best, best_merit) = std::pair(pin, merit);
  }
  return best;
}

bool ShowsBoard(Phone& phone) {
  // In this order a stopped phone simply counts as showing no board, and its scene is not asked
  // for.
  return phone.IsRunning() && phone.Scene() == Constants::Scene_GamePlayScene;
}

Phone* Roller(const Phones& phones) {
  const auto found = std::ranges::find_if(phones, [](Phone* phone) {
    return ShowsBoard(*phone) && phone->Board().canRoll && IsPlaying(*phone);
  });
  return found == phones.end() ? nullptr : *found;
}

bool AllShowResult(const Phones& phones) {
  return std::ranges::all_of(phones, [](Phone* phone) { return ShowsResult(*phone); });
}

// The others may hear of the new turn a step later than its player.
void AwaitAgreement(World& world, const Phones& phones) {
  if (world.WaitUntil([&] { return !Disagreement(phones); }, 3)) return;
  throw PhoneFailure("the boards disagree:\n" + *Disagreement(phones));
}

}  // namespace

// A popup that offers to play on tells a seat that it is home, not how the match ended.
bool ShowsResult(Phone& phone) {
  return (phone.Sees("WinPopup") && !phone.Sees("ButtonPlayOn")) || phone.Sees("LosePopup") ||
         phone.Sees("WinPopup_TeamUp_Offline");
}

bool ToldHomeBeforePartner(Phone& phone) {
  return phone.Sees("WinPopup") && phone.Text("Headline") == "Home! Your partner plays on";
}

bool IsPlaying(Phone& phone) {
  return ShowsBoard(phone) && !ShowsResult(phone) && !phone.Sees("LoaderPanel") &&
         !phone.Sees("InternetConnectionLosePopup");
}

// A negative turn means that no seat is on turn, and is ruled out before it is used as an index.
// While no pin is marked there is no target, so this can be asked over and over as the die or a
// pin still moves. Pin 0 of seat 1 becomes GameObject_PinContainer_1/Pin_1.
std::optional<std::string> DueTarget(const drive::BoardAnswer& board, const std::string& user,
                                     const std::string& variant) {
  if (board.canRoll) return "Dice";
  if (board.turn < 0 || board.seats[board.turn].user != user) return std::nullopt;
  const auto pin = BestMarkedPin(board, variant);
  if (!pin) return std::nullopt;
  return "GameObject_PinContainer_" + std::to_string(board.turn) + "/Pin_" +
         std::to_string(*pin + 1);
}

bool TapIfDue(Phone& phone, const std::string& variant) {
  const auto target =
      ShowsBoard(phone) ? DueTarget(phone.Board(), UserOf(phone), variant) : std::nullopt;
  if (target) phone.Tap(*target);
  return target.has_value();
}

Phone& AwaitRoller(World& world, const Phones& phones) {
  Await(
      world, "a turn", [&] { return Roller(phones) != nullptr; }, kLongestWaitForATurn);
  return *Roller(phones);
}

void PlayTurn(World& world, const Phones& phones, const std::string& variant) {
  Phone& mover = AwaitRoller(world, phones);
  mover.Tap("Dice");
  // This condition also acts: each time it is tested it taps the mover's pin if one is due. Roller
  // is asked first, so a mover who may roll again ends the turn too.
  const auto turn_is_over = [&] {
    if (Roller(phones) || AllShowResult(phones)) return true;
    // Without the check of canRoll, TapIfDue could tap the die and start a second roll within this
    // turn.
    if (ShowsBoard(mover) && !mover.Board().canRoll) TapIfDue(mover, variant);
    return false;
  };
  Await(world, "the next turn", turn_is_over, kLongestWaitForATurn);
}

void PlayToResult(World& world, const Phones& phones, const std::string& variant,
                  const std::function<void()>& after_each_turn) {
  // The results are looked at before each turn, so a match that is already over gets no tap.
  for (int turn = 0; !AllShowResult(phones); ++turn) {
    if (turn == kMostTurns) throw PhoneFailure("the match does not end");
    PlayTurn(world, phones, variant);
    AwaitAgreement(world, phones);
    if (after_each_turn) after_each_turn();
  }
}

// Seat numbers are left out and the set sorts the lines, so two phones that number the same
// players differently still give equal text.
std::string DescribeBoard(const drive::BoardAnswer& board) {
  std::set<std::string> seats;
  for (rules::Seat index = 0; index < rules::kSeats; ++index) {
    const drive::SeatAnswer& seat = board.seats[index];
    if (!seat.playing) continue;
    std::string text = seat.user + " " + seat.colour + " " + json::Write(seat.pins);
    if (seat.captured) text += " has captured";
    if (index == board.turn) text += " on turn";
    seats.insert(text);
  }
  return json::Write(std::vector(seats.begin(), seats.end()));
}

// Phones that show a result, a loader or a lost connection have no say. Equal boards fall together
// in the set, so more than one entry is a difference; of three or more, the first and last in
// sorted order are reported.
std::optional<std::string> Disagreement(const Phones& phones) {
  std::set<std::string> boards;
  for (Phone* phone : phones) {
    if (IsPlaying(*phone)) boards.insert(DescribeBoard(phone->Board()));
  }
  if (boards.size() <= 1) return std::nullopt;
  return *boards.begin() + "\n" + *boards.rbegin();
}

}  // namespace tavlora::testing
