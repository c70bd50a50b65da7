#include "frontend/startup/offline_mode.h"

#include "core/constants.h"
#include "platform/device/settings_store.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void OpenOfflineMenu() {
  Constants::Offline = true;
  Constants::GamePlay = Constants::GamePlay_Local;
  // The menu would show these of the last account.
  for (const char* key : {Constants::USER_PROFILE, Constants::LEVEL}) SettingsStore::Delete(key);
  Scenes::Load(Constants::Scene_MenuScene);
}

}  // namespace tavlora
