#pragma once

#include <filesystem>

namespace tavlora::bench {

struct ItemCount {
  int all = 0;
  int visible = 0;
};

// The items of the loaded scene.
ItemCount CountSceneItems();

// Writes what is on screen, the loaded scene and the stage around it, as a file of Qt Quick's own
// items in the same places: what it would cost with nothing of the engine's behind it.
void WriteBareCopy(const std::filesystem::path& file);

}  // namespace tavlora::bench
