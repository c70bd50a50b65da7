/*
 * Opens a settings popup from the given prefab, loads its toggles from the preferences once in
 * Awake, and from then on writes them back at every Update.
 */
#include "match/options/setting_popup_handeller.h"

#include "core/build_settings.h"
#include "core/preferences.h"
#include "platform/device/device.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void SettingPopupHandeller::Open(const char* prefab) {
  Scenes::Canvas().Instantiate(prefab).Add<SettingPopupHandeller>();
}

void SettingPopupHandeller::OpenUrl(const std::string& URL) { Device::OpenUrl(URL); }

void SettingPopupHandeller::Awake() {
  // The server has no page for it.
  Support_Button.SetInteractable(false);
  Terms_Button.OnClick(*this, [] { OpenUrl(BuildSettings::Server + "/termsofservices/index"); });
  Privacy_Button.OnClick(*this, [] { OpenUrl(BuildSettings::Server + "/privacypolicy/index"); });
  ButtonClose.OnClick(*this, [this] { object().Destroy(); });
  // This has to come before the first Update, which would otherwise store the toggles' initial
  // states over the player's choices.
  for (const auto& [key, toggle] : switches_) toggle.SetOn(Preferences::IsOn(key));
}

void SettingPopupHandeller::Update() {
  // A preference changed elsewhere while the popup is open is overwritten here.
  for (const auto& [key, toggle] : switches_) Preferences::SetSwitch(key, toggle.IsOn());
}

}  // namespace tavlora
