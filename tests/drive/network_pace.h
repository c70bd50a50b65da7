#pragma once

#include "platform/engine/engine.h"

namespace tavlora::drive {

// A driven clock is far quicker than any server. These hold it back, for 2 s of wall time at most,
// so that an answer always comes in the frame after its question and a run can be replayed.

// Until all that the server has said so far is here.
void CatchUpWithServer(Engine& engine);
// Until all that this phone has asked is answered.
void AwaitAnswers(Engine& engine);

}  // namespace tavlora::drive
