#pragma once

#include <cstdint>
#include <vector>

namespace tavlora {

// The game's random numbers. Dice have a stream of their own, so decorations never change a roll.
class Random {
 public:
  // 1 to 6.
  static int Die();
  // Both ends included.
  static int Between(int lowest, int highest);
  // From 0 up to 1.
  static double Fraction();

  static void Seed(std::uint64_t seed);
  // The next results of Die, in place of any that were set before.
  static void SetNextDice(const std::vector<int>& numbers);
};

}  // namespace tavlora
