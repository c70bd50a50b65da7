#pragma once

#include "app/options.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/net/network.h"

namespace tavlora {

// The whole app, about to show its first scene. Off screen it runs on a simulated device.
class Game {
 public:
  Game(const Options& options, Engine::Display display);
  ~Game();

  Engine& engine() { return engine_; }

 private:
  Engine engine_;
  Device device_;
  net::Network network_;
};

}  // namespace tavlora
