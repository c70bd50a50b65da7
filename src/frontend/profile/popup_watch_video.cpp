#include "frontend/profile/popup_watch_video.h"

#include "core/rpc_controller.h"
#include "frontend/menu/menu.h"

namespace tavlora {

PopupWatchVideo::PopupWatchVideo(Object object, const ui::Button& opener)
    : Component(std::move(object)) {
  opener.OnClick(*this, [this] { OpenWatchVideoPopup(); });
  ButtonClosePopup.OnClick(*this, [this] { CloseWatchVideoPopup(); });
}

void PopupWatchVideo::OpenWatchVideoPopup() {
  if (Menu::Instance->OfferToGoOnline()) return;
  Menu::Instance->LoaderPanel.Show();
  RPCController::Instance->GetVideoBonusGold(
      Guard([this](const auto& offer) { GetBonusGold(offer); }));
}

void PopupWatchVideo::GetBonusGold(const ModelJson::VideoBonusGoldData& videobonus) const {
  BonusGoldAmount.Set("1 Video + " + videobonus.BonusGold.str() + " Gold");
  ImageWatchFreeVideoPopup.Show();
  Menu::Instance->LoaderPanel.Hide();
}

}  // namespace tavlora
