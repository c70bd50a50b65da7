/*
 * Pairs each preference key with its toggle in one table, which both the loading and the storing
 * walk, so that a new switch needs a row here and no code of its own.
 */
#pragma once

#include <array>
#include <string>

#include "core/constants.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The settings popup. It exists only while it is open.
class SettingPopupHandeller : public Component {
 public:
  static constexpr char OnlineSettingPopup_Prefab[] = "options/OnlineSettingPopup";
  static constexpr char OfflineSettingPopup_Prefab[] = "options/OfflineSettingPopup";

  using Component::Component;

  // The prefab needs children with the names looked up below, since those lookups run as soon as
  // the component is made.
  static void Open(const char* prefab);
  static void OpenUrl(const std::string& URL);

 private:
  struct StoredSwitch {
    // Only the pointer is kept, so the text of the key has to outlive the popup.
    const char* key;
    ui::Toggle toggle;
  };

  void Awake() override;
  void Update() override;

  // An eighth row does not compile until the 7 is raised.
  const std::array<StoredSwitch, 7> switches_{{
      {Constants::SOUND_ON, Find("SoundButton")},
      {Constants::NOTIFICATION_ON, Find("NotificationButton")},
      {Constants::VIBRATION_ON, Find("VibrationButton")},
      {Constants::GAME_CHAT_ON, Find("GameChatButton")},
      {Constants::NOTIFICATION_FRIENDS_ONLINE_ON, Find("NotificationFreindsOnlineButton")},
      {Constants::ALLOW_BUDDY_REQUESTS_ON, Find("AllowBuddyRequestsButton")},
      {Constants::HIDE_ONLINE_STATUS_ON, Find("HideOnlineStatusButton")},
  }};
  const ui::Button Support_Button = Find("Support_Button");
  const ui::Button Terms_Button = Find("Terms_Button");
  const ui::Button Privacy_Button = Find("Privacy_Button");
  const ui::Button ButtonClose = Find("ButtonClose");
};

}  // namespace tavlora
