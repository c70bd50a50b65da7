/*
 * Drives the start scene's display: it shows the waiting panel on LatLongUnity's signal, offers
 * the offline menu, prepares the later scenes and fades in the splash picture. Start launches the
 * last two as separate routines, so neither waits for the other.
 */
#include "frontend/startup/splash.h"

#include "core/build_settings.h"
#include "core/constants.h"
#include "core/decor/rotations.h"
#include "frontend/startup/lat_long_unity.h"
#include "frontend/startup/offline_mode.h"
#include "platform/device/settings_store.h"
#include "platform/engine/scenes.h"
#include "platform/engine/tween.h"
#include "platform/net/push_client.h"

namespace tavlora {
namespace {

constexpr double kShineAfterSeconds = 2;
constexpr double kShineFadeSeconds = 0.3;
constexpr double kFirstFramesSeconds = 0.2;

}  // namespace

void Splash::Awake() {
  Find("LoaderImage").Add<LoaderTurn>();
  TextServer.Set(BuildSettings::Server);
  // The panel follows the signal both ways, so a later false hides it again.
  LatLongUnity::WaitingForServer.Connect(*this, [this](bool on) { WaitingPanel.SetActive(on); });
  ButtonOffline.OnClick(*this, OpenOfflineMenu);
}

void Splash::OnEnable() {
  SettingsStore::SetString(Constants::KEY_DEVICE_TOKEN, net::PushRegistrationToken());
}

void Splash::Start() {
  Run(PrepareScenes());
  Run(Shine());
}

Routine Splash::PrepareScenes() {
  // Leaves time for the first frames before the work on three scenes begins.
  co_await Seconds(kFirstFramesSeconds);
  Scenes::Prepare(Constants::Scene_LoginScene);
  Scenes::Prepare(Constants::Scene_MenuScene);
  Scenes::Prepare(Constants::Scene_GamePlayScene);
}

Routine Splash::Shine() {
  co_await Seconds(kShineAfterSeconds);
  SplashAnimation.Show();
  co_await tween::FadeTo(SplashAnimation, 1, kShineFadeSeconds);
}

}  // namespace tavlora
