#pragma once

namespace tavlora {

// For a random table that fills while the menu is still up: pays the bet, closes the room and loads
// the game scene. A refusal is shown in the menu's message popup.
void ChargeBetAndPlay();

}  // namespace tavlora
