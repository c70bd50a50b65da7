#include "frontend/startup/offline_mode.h"

#include "core/constants.h"
#include "platform/device/settings_store.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void OpenOfflineMenu() {
  Constants::Offline = true;
  Constants::GamePlay = Constants::GamePlay_Local;
  SettingsStore::Delete(Constants::USER_PROFILE);
  Scenes::Load(Constants::Scene_MenuScene);
}

}  // namespace tavlora
