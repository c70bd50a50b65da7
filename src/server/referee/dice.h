#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tavlora::server::referee {

// Each call draws a number from 1 to 6. Every table gets its own copy.
using Dice = std::function<int()>;

// Numbers that no player can foresee.
Dice SecretDice();

// The `first` numbers, then a sequence that depends on the seed alone: a match that can be
// replayed.
Dice SeededDice(std::uint32_t seed, std::vector<int> first = {});

}  // namespace tavlora::server::referee
