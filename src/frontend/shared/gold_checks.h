#pragma once

#include <cstdint>

// Whether the stored gold is enough. The server tests again when it takes the stakes.
namespace tavlora {

bool HasGold(std::int64_t amount);

// These two tell the player when it is not.
bool PassesBetTest(int bet);
bool PassesMinimumTest(int minimum);

}  // namespace tavlora
