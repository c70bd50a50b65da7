#pragma once

#include "core/records/rpc_data.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// Tells what a video would be worth. There is none to play.
class PopupWatchVideo : public Component {
 public:
  explicit PopupWatchVideo(Object object);

  void OpenWatchVideoPopup();
  void CloseWatchVideoPopup() const { ImageWatchFreeVideoPopup.Hide(); }

 private:
  void GetBonusGold(const ModelJson::VideoBonusGoldData& videobonus) const;

  const ui::Button ButtonClosePopup = Find("ButtonClosePopup");
  const Object ImageWatchFreeVideoPopup = Find("ImageWatchFreeVideoPopup");
  const ui::Text BonusGoldAmount = Find("BonusGoldAmount");
};

}  // namespace tavlora
