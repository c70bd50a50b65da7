#pragma once

namespace tavlora {

class ExitGameHandeller {
 public:
  // Counts as a press of the back key.
  static inline bool ExitPopupEnabled = false;
  // The rules page to open: 0 Classic, 1 Master, 2 Quick.
  static inline int GameModePanelToOpen = 0;
};

}  // namespace tavlora
