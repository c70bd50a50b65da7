#pragma once

#include <optional>
#include <vector>

#include "rules/move.h"

// A turn: a roll, perhaps a move, and whose turn it is next. Whoever runs a match holds a board and
// a turn and changes them only through these. A roll is an input: the rules draw no numbers, so any
// game replays from its rolls and choices.
namespace tavlora::rules {

inline constexpr int kMissesAllowed = 3;
inline constexpr int kForfeitingSixes = 3;

enum class Step {
  Roll,    // The seat on turn is to roll.
  Choose,  // It is to move one of the pins that can use its number.
  Done,    // Its roll, and its move if it had one, are made: NextTurn hands the die on.
};

struct Turn {
  Seat seat = 0;
  Step step = Step::Roll;
  int die = 0;         // The number shown; 0 until the roll.
  bool again = false;  // Once done: the same seat rolls again.

  friend bool operator==(const Turn&, const Turn&) = default;
};

// The first seat at the table rolls first.
Turn FirstTurn(const Board& board);

// The number that the die shows to the seat on turn for a fair draw: a seat with every pin in the
// yard gets a six on its fourth roll at the latest. Where the number is drawn, it goes to Roll.
int ShownNumber(const Board& board, const Turn& turn, int drawn);

// Counts sixes in a row. False for the third one, which moves nothing and ends the turn.
[[nodiscard]] bool CountRoll(SeatState& seat, int die);

// Takes the number shown, and counts it among the seat's sixes and misses, whoever drew it. The
// third six in a row, or a number that no pin can use, ends the turn. False, and nothing changes,
// unless the turn waits for a roll and the number is a die's.
bool Roll(Board& board, Turn& turn, int die);

// The pins that can use the number; none unless the turn waits for a choice.
std::vector<PinNumber> MovablePins(const Board& board, const Turn& turn);

// The move of a pin; none unless the turn waits for a choice and the pin can use the number.
std::optional<Move> PlanMove(const Board& board, const Turn& turn, PinNumber pin);

// Plays the move of a pin and ends the turn. None, and nothing changes, unless PlanMove gives one.
std::optional<Outcome> Choose(Board& board, Turn& turn, PinNumber pin);

// The seat on turn lets it go, or is out of time: it does not roll again.
void Pass(Turn& turn);

// Takes a seat out of the game. A seat that has finished keeps its claim, but its partner cannot
// win for it by walking away. The turn of a seat that leaves is over.
void Leave(Board& board, Turn& turn, Seat seat);

// The pot has its winners: a match for gold ends here, a game on one phone may play on.
bool IsDecided(const Board& board);

// Once a turn is done: the same seat again, or the next one clockwise that races. None once nothing
// is left to play for.
std::optional<Turn> NextTurn(const Board& board, const Turn& turn);

}  // namespace tavlora::rules
