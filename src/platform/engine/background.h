#pragma once

#include <functional>

#include "platform/engine/routine.h"

namespace tavlora {

// Runs `work` on another thread and waits for it: for what would outlast a frame. The clock of a
// test stands still meanwhile, as it does for an answer of the server. `work` must own what it
// uses, since the routine may be stopped before it ends.
Routine InBackground(std::function<void()> work);

}  // namespace tavlora
