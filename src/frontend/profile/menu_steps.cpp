/*
 * Wraps steps in the offline offer, the loader and the network check.
 */
#include "frontend/profile/menu_steps.h"

#include "frontend/menu/menu.h"

namespace tavlora {

Action UnlessOffline(Action action) {
  return [action = std::move(action)] {
    if (!Menu::Instance->OfferToGoOnline()) action();
  };
}

void BehindLoader(Scope& owner, Action step) {
  Menu::Instance->LoaderPanel.Show();
  Menu::Instance->WhenOnline(owner, std::move(step));
}

void AfterNetworkCheck(Scope& owner, Action step) {
  BehindLoader(owner, [step = std::move(step)] {
    // Hidden before the step, so that a step which shows the loader again keeps it.
    Menu::Instance->LoaderPanel.Hide();
    step();
  });
}

}  // namespace tavlora
