#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "support/temp_folder.h"

namespace tavlora::testing {

// An engine off screen on a simulated device, with no game in it.
class EngineTest : public ::testing::Test {
 protected:
  ~EngineTest() override {
    EXPECT_EQ(engine.TakeWarnings(), std::vector<std::string>());
    engine.DestroyScenes();
  }

  void Frame() {
    engine.ServeEvents();
    engine.Frame(1.0 / 60);
  }

  void Pass(double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
  }

  // Writes a template of the test's own and gives the name to load or instantiate it by.
  std::string Template(const std::string& name, const std::string& qml) {
    const std::filesystem::path file = folder.path() / name;
    std::ofstream(file.string() + ".qml") << "import QtQuick\nimport widgets\n" << qml;
    return file;
  }

  // Loads a scene with these items in it.
  Object Show(
      const std::string& items, Scenes::Wiring wiring = [](const Object&) {}) {
    const std::string name = Template("Scene" + std::to_string(++scenes_), "Scene {" + items + "}");
    Scenes::Register(name, std::move(wiring));
    Scenes::Load(name);
    Frame();
    return Scenes::Canvas();
  }

  TempFolder folder;
  Engine engine{Engine::Display::kOffScreen};
  Device device{Device::Kind::kSimulated, folder.path() / "data"};

 private:
  int scenes_ = 0;
};

}  // namespace tavlora::testing
