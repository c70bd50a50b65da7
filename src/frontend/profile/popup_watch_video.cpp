/*
 * Tells the player how much gold a video would bring. In offline mode the go-online offer takes
 * the place of the request; otherwise the loader covers the wait until the reply fills in the text
 * and shows the popup.
 */
#include "frontend/profile/popup_watch_video.h"

#include "core/rpc_controller.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

PopupWatchVideo::PopupWatchVideo(Object object) : Component(std::move(object)) {
  ButtonClosePopup.OnClick(*this, [this] { CloseWatchVideoPopup(); });
}

void PopupWatchVideo::OpenWatchVideoPopup() {
  if (MenuDesk::Instance->OfferToGoOnline()) return;
  MenuDesk::Instance->LoaderPanel.Show();
  RPCController::Instance->GetVideoBonusGold(
      Guard([this](const auto& offer) { GetBonusGold(offer); }));
}

void PopupWatchVideo::GetBonusGold(const ModelJson::VideoBonusGoldData& videobonus) const {
  // A bonus of 50 reads "1 Video + 50 Gold".
  BonusGoldAmount.Set("1 Video + " + videobonus.BonusGold.str() + " Gold");
  ImageWatchFreeVideoPopup.Show();
  MenuDesk::Instance->LoaderPanel.Hide();
}

}  // namespace tavlora
