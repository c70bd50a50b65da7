#pragma once

namespace tavlora {

// Opens the menu for a guest with no account, who can play on this phone and go online later.
void OpenOfflineMenu();

}  // namespace tavlora
