/*
 * Compares an amount with the stored gold, read afresh at each call, and shows a complaint in the
 * message popup when the gold falls short.
 */
#include "frontend/shared/gold_checks.h"

#include "core/preferences.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {
namespace {

bool Passes(int amount, const std::string& complaint) {
  const bool enough = HasGold(amount);
  if (!enough) MenuDesk::Instance->ShowMessagePopup(complaint);
  return enough;
}

}  // namespace

// Exactly the amount is enough: 500 gold passes a minimum of 500, and 499 does not.
bool HasGold(std::int64_t amount) { return Preferences::GetProfileOrGuest().currentGold >= amount; }

bool PassesBetTest(int bet) { return Passes(bet, "Please Buy Gold"); }

bool PassesMinimumTest(int minimum) {
  return Passes(minimum,
                "Please Buy Gold Minimum " + std::to_string(minimum) + " Gold Is Required");
}

}  // namespace tavlora
