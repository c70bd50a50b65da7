/*
 * Plays an offline game through a phone's commands while a second board is moved by the rules
 * alone. Each roll draws a number, hands it to both sides, makes the same move on both, advances
 * the turn here and then waits for the phone to catch up before comparing. The board here runs
 * ahead and so supplies the expected values; an empty turn_ means that the game is over. The seed
 * fixes the numbers drawn and the pins chosen.
 */
#include "support/local_game.h"

#include <algorithm>

#include "support/phone.h"
#include "support/pins_on_screen.h"

namespace tavlora::testing {
namespace {

constexpr int kFarTooManyRolls = 20'000;

// Lists the pins in ascending order, since Move compares the list as a whole with the movable
// pins.
std::vector<rules::PinNumber> MarkedPins(const drive::SeatAnswer& seat) {
  std::vector<rules::PinNumber> marked;
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    if (seat.marked[pin]) marked.push_back(pin);
  }
  return marked;
}

}  // namespace

// FirstTurn reads board_, so board_ has to stay declared before turn_. An unknown mode fails here,
// before the first tap.
LocalGame::LocalGame(Commands phone, const LocalSetup& setup, unsigned seed)
    : phone_(std::move(phone)),
      random_(seed),
      board_(rules::NewBoard(rules::VariantNamed(setup.mode).value(), setup.players, setup.teams)),
      turn_(rules::FirstTurn(board_)) {
  phone_("tap ButtonPlayOffline");
  phone_("tap Button" + setup.mode + "Mode");
  // Two players need no tap; three tap ButtonPlayerUntick_1 and four ButtonPlayerUntick_2.
  if (setup.players > 2) phone_("tap ButtonPlayerUntick_" + std::to_string(setup.players - 2));
  if (setup.teams) phone_("tap ButtonTeamUpModeDisable");
  phone_("tap ButtonPlay");
}

void LocalGame::PlayToTheEnd() {
  while (!IsOver()) PlayRoll();
}

void LocalGame::PlayRoll() {
  // Counted before the roll, so a failure in the first one reads "at roll 1". The limit turns an
  // endless game into a failure.
  Expect(++rolls_ < kFarTooManyRolls, "the game ends");
  Roll();
  const auto movable = rules::MovablePins(board_, *turn_);
  const rules::Outcome outcome = movable.empty() ? rules::Outcome() : Move(movable);
  turn_ = rules::NextTurn(board_, *turn_);

  // The turn must have been advanced by now: a running game is awaited until the phone can roll, a
  // finished one until it cannot.
  Compare(WaitUntil([&](const auto& shown) { return shown.atRest && shown.canRoll != IsOver(); }));
  if (!movable.empty()) {
    const auto screen = json::Read<drive::ScreenAnswer>(phone_("screen"));
    Expect(ShowsPinsOf(*screen, board_), "every pin is drawn in its place");
    PassWinPopup(*screen, outcome.finished);
  }
}

void LocalGame::Roll() {
  const int drawn = 1 + static_cast<int>(random_() % rules::kSix);
  // The phone is given the drawn number, the board here what ShownNumber makes of it for this
  // turn. What has to agree is the number on the die.
  rules::Roll(board_, *turn_, rules::ShownNumber(board_, *turn_, drawn));
  phone_("dice " + std::to_string(drawn));
  phone_("tap Dice");
  Expect(WaitUntil([](const auto&) { return true; }).die == turn_->die, "the die shows its number");
}

rules::Outcome LocalGame::Move(const std::vector<rules::PinNumber>& movable) {
  const rules::Seat seat = turn_->seat;
  const rules::PinNumber pin = movable[random_() % movable.size()];
  // A single movable pin gets no tap: the phone has to move it by itself. Otherwise pin 0 of seat
  // 2 is tapped as GameObject_PinContainer_2/Pin_1, as the names count from 1.
  if (movable.size() > 1) {
    const drive::BoardAnswer shown = *json::Read<drive::BoardAnswer>(phone_("board"));
    Expect(MarkedPins(shown.seats[seat]) == movable, "the movable pins are marked");
    phone_("tap GameObject_PinContainer_" + std::to_string(seat) + "/Pin_" +
           std::to_string(pin + 1));
  }
  return rules::Choose(board_, *turn_, pin).value();
}

void LocalGame::PassWinPopup(const drive::ScreenAnswer& screen, bool finished) {
  const auto shows = [&](const std::string& name) {
    return std::ranges::count(screen.objects, name, &drive::SeenObject::name) > 0;
  };
  // IsOver tells of the turn after this move. A first partner home gives finished without
  // team_won: the plain popup with its headline, and a tap to play on. The second gives team_won,
  // and the team popup stays open.
  const bool team_won = board_.teams && IsOver();
  Expect(shows("WinPopup") == (finished && !team_won), "a seat's win popup shows once");
  Expect(shows("WinPopup_TeamUp_Offline") == team_won, "a team game ends with the team popup");
  Expect(shows("ButtonPlayOn") == (finished && !IsOver()), "the other seats can play on");
  const auto headline = std::ranges::find(screen.objects, "Headline", &drive::SeenObject::name);
  if (finished && board_.teams && !team_won) {
    Expect(headline != screen.objects.end() && headline->text == "Home! Your partner plays on",
           "a seat home before its partner has not won yet");
  }
  if (shows("ButtonPlayOn")) phone_("tap ButtonPlayOn");
}

drive::BoardAnswer LocalGame::WaitUntil(
    const std::function<bool(const drive::BoardAnswer&)>& condition) {
  // The check fails at tries 20, after 21 looks 0.3 seconds apart, or about 6.3 seconds of the
  // phone's time.
  for (int tries = 0;; ++tries) {
    phone_("wait 0.3");
    const drive::BoardAnswer shown = *json::Read<drive::BoardAnswer>(phone_("board"));
    if (condition(shown)) return shown;
    Expect(tries < 20, "the turn goes on");
  }
}

void LocalGame::Compare(const drive::BoardAnswer& shown) {
  // IsOver goes first because turn_ is empty at the end and must not be dereferenced.
  Expect(IsOver() || shown.turn == turn_->seat, "the right seat is on turn");
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    const rules::SeatState& own = board_.seats[seat];
    const drive::SeatAnswer& theirs = shown.seats[seat];
    Expect(theirs.playing == own.playing && theirs.pins == own.pins &&
               theirs.captured == own.captured && MarkedPins(theirs).empty(),
           "seat " + std::to_string(seat) + " agrees with the rules");
  }
}

void LocalGame::Expect(bool holds, const std::string& what) const {
  if (holds) return;
  throw PhoneFailure("at roll " + std::to_string(rolls_) + " it is not true that " + what + ": " +
                     phone_("board"));
}

}  // namespace tavlora::testing
