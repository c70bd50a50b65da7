/*
 * Turns the options into a running app. The members bring up engine, device and network, the
 * constructor then sees to the local server, the shared settings and the lasting components, and
 * each scene is registered with its wiring before the splash scene is loaded.
 */
#include "app/game.h"

#include "app/local_server.h"
#include "app/wiring.h"
#include "core/constants.h"
#include "platform/engine/random.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

void Apply(const Options& options) {
  BuildSettings::Server = options.Server();
  BuildSettings::StoreLink = options.store_link;
  BuildSettings::SocialPictureHost = options.social_picture_host;
  Constants::BASE_URL = BuildSettings::Server + "/api/";
  if (options.seed) Random::Seed(*options.seed);
}

}  // namespace

Game::Game(const Options& options, Engine::Display display)
    : engine_(display),
      device_(display == Engine::Display::kWindow ? Device::Kind::kReal : Device::Kind::kSimulated,
              options.data),
      network_(options.Server(), BuildSettings::kGameVersion, options.data) {
  if (!options.server && Device::IsReal()) {
    StartLocalServerIfNone(options.port, options.server_data);
  }
  // Set before any component is added, so that none can read the old values.
  Apply(options);
  WireLasting(Scenes::Lasting());
  Scenes::Register(Constants::Scene_SplashScene, WireSplash);
  Scenes::Register(Constants::Scene_LoginScene, WireLogin);
  Scenes::Register(Constants::Scene_MenuScene, WireMenu);
  Scenes::Register(Constants::Scene_GamePlayScene, WireGamePlay);
  Scenes::Load(Constants::Scene_SplashScene);
}

// Components use the device to their last moment.
Game::~Game() { engine_.DestroyScenes(); }

}  // namespace tavlora
