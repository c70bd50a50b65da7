#pragma once

#include <optional>
#include <string>

#include "support/online_play.h"

namespace tavlora::soak {

// Throws once something has been so for too long.
class Patience {
 public:
  Patience(double seconds, std::string complaint)
      : seconds_(seconds), complaint_(std::move(complaint)) {}

  void Watch(bool is_so, double now);

 private:
  double seconds_;
  std::string complaint_;
  std::optional<double> since_;
};

// Somebody at an online table, who answers the phone's messages and notices when it hangs.
class Player {
 public:
  enum class Stage { kPlaying, kWon, kLost, kGone };

  Player(testing::Phone& phone, int number);

  // Looks at the phone, once after each step.
  void Look(double now, bool host_in_trouble);
  // Ends a fault. The phone gets that long to catch up.
  void Recover(double now, double seconds);

  void GiveUp();

  bool IsRecovering(double now) const { return troubled || now < recovered_at_; }
  // Untroubled, with nothing over its board.
  bool IsPresent(double now) const { return CanTap() && !IsRecovering(now); }
  bool CanTap() const { return stage == Stage::kPlaying && !covered_ && !frozen; }
  bool IsOnTurn() const { return board.turn >= 0 && board.seats[board.turn].user == user; }
  bool MayPick() const;
  std::string Describe();

  testing::Phone& phone;
  const std::string name;
  const std::string user;
  Stage stage = Stage::kPlaying;
  drive::BoardAnswer board;
  bool troubled = false;
  // Its frames do not run, and what arrives piles up.
  bool frozen = false;

 private:
  // False when the phone has left the game scene.
  bool ReadBoard(double now);
  void Survey(double now);

  bool covered_ = false;
  double recovered_at_ = 0;
  double next_survey_ = 0;
  Patience loader_{20, name + " keeps a loader up"};
  Patience turn_{12, name + " is on turn and can do nothing"};
};

}  // namespace tavlora::soak
