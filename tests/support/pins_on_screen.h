#pragma once

#include "drive/answers.h"
#include "rules/board.h"

namespace tavlora::testing {

// Whether the screen has exactly the board's pins, each in its yard, on its cell or at home. This
// works out the places by itself, from the rectangle of the board alone.
bool ShowsPinsOf(const drive::ScreenAnswer& screen, const rules::Board& board);

}  // namespace tavlora::testing
