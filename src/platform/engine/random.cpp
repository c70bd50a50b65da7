/*
 * Draws dice and other numbers from separate streams; preset dice are used up before the dice
 * stream is touched.
 */
#include "platform/engine/random.h"

#include <random>

namespace tavlora {
namespace {

std::mt19937_64 dice_stream{std::random_device()()};
std::mt19937_64 other_stream{std::random_device()()};
std::vector<int> next_dice_reversed;

}  // namespace

int Random::Die() {
  if (next_dice_reversed.empty()) return std::uniform_int_distribution(1, 6)(dice_stream);
  const int number = next_dice_reversed.back();
  next_dice_reversed.pop_back();
  return number;
}

int Random::Between(int lowest, int highest) {
  return std::uniform_int_distribution(lowest, highest)(other_stream);
}

double Random::Fraction() { return std::uniform_real_distribution()(other_stream); }

void Random::Seed(std::uint64_t seed) {
  dice_stream.seed(seed);
  // The inverted seed keeps the two streams from running through the same numbers.
  other_stream.seed(~seed);
}

void Random::SetNextDice(const std::vector<int>& numbers) {
  // Given 3 then 5, it holds 5, 3, so taking from the back yields 3 first.
  next_dice_reversed.assign(numbers.rbegin(), numbers.rend());
}

}  // namespace tavlora
