#pragma once

#include <random>
#include <string>

#include "support/online_steps.h"

namespace tavlora::soak {

enum class Kind { kLocal, kRefereed, kPeer };

// One match. Its seed decides all that happens in it.
struct Plan {
  Plan(Kind kind, unsigned seed, bool faults);

  std::string Describe() const;

  Kind kind;
  unsigned seed;
  bool faults;
  std::string variant;
  testing::TableKind table;
  int players;
};

// What happened in one match, or in many.
struct Tally {
  int faults = 0;
  // Matches that had no winner, so that the stakes went back.
  int refunds = 0;
};

class Chance {
 public:
  explicit Chance(unsigned seed) : random_(seed) {}

  double Between(double low, double high) { return low + (high - low) * random_() / 0x1p32; }
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  bool OneIn(double many) { return Between(0, many) < 1; }

 private:
  std::mt19937 random_;
};

}  // namespace tavlora::soak
