#pragma once

#include <functional>
#include <random>
#include <string>

#include "drive/answers.h"
#include "drive/board_answer.h"
#include "rules/rules.h"

namespace tavlora::testing {

// Gives a phone one command and returns its answer.
using Commands = std::function<std::string(const std::string&)>;

struct LocalSetup {
  std::string mode = "Classic";
  int players = 2;
  bool teams = false;
};

// Plays a game on one phone by taps alone, at random, beside a board of its own that only the rules
// move. It throws a PhoneFailure as soon as the phone's board or screen differs from that one.
class LocalGame {
 public:
  // Starts it from the menu, through the set-up popup.
  LocalGame(Commands phone, const LocalSetup& setup, unsigned seed);

  bool IsOver() const { return !turn_; }
  // One roll and its move.
  void PlayRoll();
  // Leaves the last result popup open.
  void PlayToTheEnd();

  const rules::Board& board() const { return board_; }
  int rolls() const { return rolls_; }

 private:
  void Roll();
  rules::Outcome Move(const std::vector<rules::PinNumber>& movable);
  void PassWinPopup(const drive::ScreenAnswer& screen, bool finished);
  drive::BoardAnswer WaitUntil(const std::function<bool(const drive::BoardAnswer&)>& condition);
  void Compare(const drive::BoardAnswer& shown);
  void Expect(bool holds, const std::string& what) const;

  Commands phone_;
  std::mt19937 random_;
  rules::Board board_;
  std::optional<rules::Turn> turn_;
  int rolls_ = 0;
};

}  // namespace tavlora::testing
