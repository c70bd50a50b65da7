#pragma once

#include <gmock/gmock.h>

#include "core/build_settings.h"
#include "core/photon_manager.h"
#include "core/rpc_controller.h"
#include "platform/net/network.h"
#include "support/engine_test.h"
#include "support/room_requests.h"
#include "support/test_server.h"

namespace tavlora::testing {

// The core's clients with a real server, and empty scenes.
class ConnectedTest : public EngineTest {
 protected:
  ConnectedTest() {
    BuildSettings::Server = server.Url();
    Constants::BASE_URL = server.Url() + "/api/";
    for (const char* scene : {"Login", "Menu", "GamePlay"}) Scenes::Register(scene, [](auto&) {});
  }
  ~ConnectedTest() override { engine.DestroyScenes(); }

  // They are delivered in the next frame.
  void AwaitArrivals() {
    network.connection().CatchUp();
    while (Unanswered::Any()) {
      server.Poll();
      for (TestServer* other : neighbours) other->Poll();
      engine.ServeEvents();
    }
  }

  // Runs frames until the server has nothing more to say.
  void Settle() {
    net::RoomConnection& connection = network.connection();
    do {
      AwaitArrivals();
      Frame();
    } while (connection.HasArrivals() || connection.HasSentSinceCatchUp() || Unanswered::Any());
  }

  void LogIn() {
    rpc.Login(GuestFields(1), {});
    Settle();
  }

  Action Note(const std::string& line) {
    return [this, line] { story.push_back(line); };
  }

  TestServer server{{.referee = false}};
  // Other hosts, which answer whatever reaches them while the test waits.
  std::vector<TestServer*> neighbours;
  net::Network network{server.Url(), BuildSettings::kGameVersion, folder.path()};
  const Object holder = Scenes::Lasting().Instantiate("Holder");
  PhotonManager& manager = holder.Add<PhotonManager>();
  RPCController& rpc = holder.Add<RPCController>();
  Scope scope;
  std::vector<std::string> story;
};

}  // namespace tavlora::testing
