#pragma once

#include <functional>
#include <string>

#include "platform/engine/object.h"

namespace tavlora {

// One scene is loaded at a time: the file scenes/NAME.qml with the components of its wiring.
class Scenes {
 public:
  using Wiring = std::function<void(const Object& canvas)>;

  static void Register(const std::string& name, Wiring wiring);
  // Takes effect at the end of the frame, so it is safe anywhere. The last request wins.
  static void Load(const std::string& name);
  static bool IsLoadRequested();
  // Compiles a scene in the background, so that loading it later is quick.
  static void Prepare(const std::string& name);

  // Empty ahead of the first scene.
  static const std::string& Current();
  // The root of the loaded scene.
  static Object Canvas();
  static Object Find(std::string_view path) { return Canvas().Find(path); }
  // Lies above every scene; what is put there survives a load.
  static Object Lasting();
  // Topmost: the layer of the Sheet items, which the back key dismisses.
  static Object Sheets();

 private:
  friend class Engine;
  static void LoadRequested();
  static void Reset();
};

}  // namespace tavlora
