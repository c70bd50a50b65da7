#pragma once

// The steps with which the account popups reach the server.

#include "platform/engine/scope.h"

namespace tavlora {

// The action, except that in offline mode the offer to go online is shown instead.
Action UnlessOffline(Action action);
// Shows the loader and checks the network. The step has to take the loader down.
void BehindLoader(Scope& owner, Action step);
// The same for a step that needs the loader no longer.
void AfterNetworkCheck(Scope& owner, Action step);

}  // namespace tavlora
