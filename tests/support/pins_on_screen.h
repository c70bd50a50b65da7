#pragma once

#include "drive/answers.h"
#include "rules/board.h"

namespace tavlora::testing {

// Whether the screen has exactly the board's pins, each in its yard, on its cell or at home. This
// works out the places by itself, from the rectangle of the board alone.
bool ShowsPinsOf(const drive::ScreenAnswer& screen, const rules::Board& board);
// Whether the middle of every pin is left uncovered by the others, so that each can be seen and
// tapped on its own.
bool PinsStandClear(const drive::ScreenAnswer& screen);

}  // namespace tavlora::testing
