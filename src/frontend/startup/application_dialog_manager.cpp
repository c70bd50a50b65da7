/*
 * Shows notices, maintenance messages and update prompts, each in a dialog of its own whose button
 * gets a fresh action every time. The buttons of the first two lead on to LatLongUnity, which
 * takes the next step; the update button opens a stored link.
 */
#include "frontend/startup/application_dialog_manager.h"

#include "core/constants.h"
#include "frontend/startup/lat_long_unity.h"
#include "platform/device/device.h"

namespace tavlora {
namespace {

void OpenUpdateLink() {
  // Any platform but the iPhone gets the Android link.
  const bool iphone = Device::kPlatform == Device::Platform::kIPhone;
  Device::OpenUrl(SettingsStore::GetString(iphone ? Constants::KEY_IOS_UPDATE_LINK
                                                  : Constants::KEY_ANDROID_UPDATE_LINK));
}

}  // namespace

void ServiceDialog::Show(std::string title, std::string message, Action on_ok) {
  Title.Set(std::move(title));
  TextMsg.Set(std::move(message));
  // The same dialog can be shown many times. Without this, one tap would also run the actions of
  // earlier showings.
  ok.RemoveListeners();
  ok.OnClick(*this, std::move(on_ok));
  object().Show();
}

void ApplicationDialogManager::ShowNotificationPopup(std::string title, std::string message) {
  NotoificationForSplash->Show(std::move(title), std::move(message), [this] {
    // Hidden before the next notice is asked for, because that one may use this same dialog and
    // would be hidden along with it.
    NotoificationForSplash.object().Hide();
    LatLongUnity::Instance->ShowNextNotice();
  });
}

void ApplicationDialogManager::ShowMaintenanceMessage(std::string title, std::string message,
                                                      bool isforcefully) {
  if (isforcefully) return;
  MaintanaceMessage->Show(std::move(title), std::move(message),
                          [] { LatLongUnity::Instance->MaintanaceMessage(); });
}

void ApplicationDialogManager::ShowAppUpdatePopup(std::string title, std::string message) {
  // The action only opens the link and does not hide the dialog.
  UpdateApp->Show(std::move(title), std::move(message), OpenUpdateLink);
}

}  // namespace tavlora
