/*
 * Builds the two kinds of dice as closures, one on libsodium and one on a seeded generator whose
 * state travels with each copy.
 */
#include "server/referee/dice.h"

#include <sodium.h>

#include <random>
#include <stdexcept>

#include "rules/geometry.h"

namespace tavlora::server::referee {

Dice SecretDice() {
  // Only a negative result is a failure; a repeated call returns 1 and does no harm.
  if (sodium_init() < 0) throw std::runtime_error("no source of random numbers for the dice");
  return [] { return static_cast<int>(1 + randombytes_uniform(rules::kSix)); };
}

Dice SeededDice(std::uint32_t seed, std::vector<int> first) {
  // A copy continues from the same point as its original. With `first` {6, 2} the third draw is
  // the generator's first. The standard fixes the output of mt19937, so a seed replays alike on
  // every platform.
  return [generator = std::mt19937(seed), first = std::move(first),
          next = std::size_t{0}]() mutable {
    return next < first.size() ? first[next++] : static_cast<int>(1 + generator() % rules::kSix);
  };
}

}  // namespace tavlora::server::referee
