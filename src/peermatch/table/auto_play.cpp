/*
 * Chooses a pin by running a fixed list of tests over the movable pins: the first answer counts,
 * and failing all tests the first movable pin is taken. Some tests return the first pin that fits,
 * others rank the candidates by a value. Nothing is random or remembered, so the same board, seat
 * and number give the same pin.
 */
#include "peermatch/table/auto_play.h"

#include <algorithm>
#include <utility>

#include "rules/move.h"

namespace tavlora::peer {
namespace {

using namespace rules;
using Pick = std::optional<PinNumber>;

// The smallest value wins, and among equals the pin that came first. A pin counts once.
class Ranking {
 public:
  void Add(PinNumber pin, int value) {
    // After pin 2 with 5 and pin 0 with 5, pin 2 stays best; adding pin 2 again with 1 changes
    // nothing, as it is already marked.
    if (std::exchange(added_[pin], true) || (best_ && value >= best_value_)) return;
    best_ = pin;
    best_value_ = value;
  }
  Pick Best() const { return best_; }

 private:
  std::array<bool, kPinsPerSeat> added_{};
  Pick best_;
  int best_value_ = 0;
};

std::vector<PinId> OpponentsUnderWay(const Board& board, Seat mover) {
  std::vector<PinId> pins;
  for (Seat seat = 0; seat < kSeats; ++seat) {
    if (seat == mover || (board.teams && seat == Partner(mover))) continue;
    for (PinNumber pin = 0; pin < kPinsPerSeat; ++pin) {
      if (IsUnderWay(board[{seat, pin}])) pins.push_back({seat, pin});
    }
  }
  return pins;
}

// A pin threatens and chases over this stretch: up to, but without, the index given.
PathIndex EndOfReach(PathIndex from) { return std::min(from + kSix, kLastRingIndex); }

class Chooser {
 public:
  Chooser(const Board& board, Seat seat, int die) : board_(board), seat_(seat), die_(die) {}

  Pick Choose() const {
    if (MovablePinsList.empty()) return std::nullopt;
    for (const auto test :
         {&Chooser::CheckIsDestinationPinOpponentPin, &Chooser::CheckPinIsInHome,
          &Chooser::CheckMovablePinEnterToWinBox, &Chooser::CheckOnBackOpponentPinPositionISClose,
          &Chooser::CheckOnFrontOpponentPinPositionISClose,
          &Chooser::CheckMovablePinCloseToWinBox}) {
      if (const Pick pick = (this->*test)()) return pick;
    }
    return MovablePinsList.front();
  }

 private:
  Pick CheckIsDestinationPinOpponentPin() const {
    // The end is exclusive, so only the landing square is looked at: a pin at 10 with a 4 checks
    // 14.
    return FirstMovable([&](PathIndex at) { return OpponentWithin(at + die_, at + die_ + 1); });
  }

  Pick CheckPinIsInHome() const {
    return FirstMovable([](PathIndex at) { return at == kYard; });
  }

  Pick CheckMovablePinEnterToWinBox() const {
    if (MatchedPinsPinList.empty() || !MayEnterHomeColumn(board_, seat_)) return std::nullopt;
    Ranking ranking;
    int unhindered = 0;
    for (const PinNumber pin : MovablePinsList) {
      if (At(pin) < kHomeStretch) continue;
      const auto opponent = OpponentWithin(At(pin) + die_, kHome + 1);
      // The first pin with a free way scores 1 and the next 2; a hindered one scores the path
      // index of the first opponent from its landing square on.
      ranking.Add(pin, opponent ? *opponent : ++unhindered);
    }
    return ranking.Best();
  }

  Pick CheckOnBackOpponentPinPositionISClose() const {
    Ranking ranking;
    for (const PinId hunter : MatchedPinsPinList) {
      for (PathIndex index = board_[hunter]; index < EndOfReach(board_[hunter]); ++index) {
        const Pick prey = WorthSavingOn(SquareAt(hunter.seat, index));
        if (!prey) continue;
        // The score is the index on the hunter's own path, and the break lets a hunter count only
        // for the first pin it meets.
        ranking.Add(*prey, index);
        break;
      }
    }
    return ranking.Best();
  }

  Pick CheckOnFrontOpponentPinPositionISClose() const {
    Ranking ranking;
    for (const PinNumber pin : MovablePinsList) {
      const auto prey = OpponentWithin(At(pin), EndOfReach(At(pin)));
      // The prey must not stand short of the landing square. For a pin at 10 with a 2, prey in
      // reach at 14 scores 14, while one at 11 rules the pin out, since only the first opponent
      // ahead is looked at.
      if (prey && *prey >= At(pin) + die_) ranking.Add(pin, *prey);
    }
    return ranking.Best();
  }

  Pick CheckMovablePinCloseToWinBox() const {
    Ranking with_free_path;
    Pick last;
    for (const PinNumber pin : MovablePinsList) {
      const PathIndex at = At(pin);
      if (WaitsForACapture(at) && (IsSafe(at) || at + die_ > kLastRingIndex)) continue;
      last = pin;
      // The landing square is not part of this range. Among pins with a free path the one nearest
      // home wins; if there is none, the last pin not skipped above is taken.
      if (!OpponentWithin(at, at + die_)) with_free_path.Add(pin, kHome - at);
    }
    return with_free_path.Best() ? with_free_path.Best() : last;
  }

  PathIndex At(PinNumber pin) const { return board_[{seat_, pin}]; }

  bool WaitsForACapture(PathIndex at) const {
    return at >= kHomeStretch && !board_.seats[seat_].captured;
  }

  template <class Test>
  Pick FirstMovable(Test matches) const {
    for (const PinNumber pin : MovablePinsList) {
      if (matches(At(pin))) return pin;
    }
    return std::nullopt;
  }

  // Each seat counts along its own path, so hunter and prey are compared by square, not by index.
  // Only a pin that can move with this number qualifies.
  Pick WorthSavingOn(Square square) const {
    return FirstMovable([&](PathIndex at) {
      return SquareAt(seat_, at) == square && !IsSafe(at) && !WaitsForACapture(at);
    });
  }

  // The first index of the mover's own path, from `begin` up to `end`, where an opponent stands.
  std::optional<PathIndex> OpponentWithin(PathIndex begin, PathIndex end) const {
    // A pin just short of home with a high number gives a range that runs past the path, hence the
    // cap after kHome.
    for (PathIndex index = begin; index < std::min(end, kHome + 1); ++index) {
      for (const PinId opponent : MatchedPinsPinList) {
        if (SquareAt(opponent.seat, board_[opponent]) == SquareAt(seat_, index)) return index;
      }
    }
    return std::nullopt;
  }

  const Board& board_;
  const Seat seat_;
  const int die_;
  // Members are initialised in order of declaration, so both lists must stay below board_, seat_
  // and die_, which they read.
  const std::vector<PinNumber> MovablePinsList = MovablePins(board_, seat_, die_);
  const std::vector<PinId> MatchedPinsPinList = OpponentsUnderWay(board_, seat_);
};

}  // namespace

std::optional<PinNumber> OnAutoPlayBotSelectPinToMove(const Board& board, Seat seat, int die) {
  return Chooser(board, seat, die).Choose();
}

}  // namespace tavlora::peer
