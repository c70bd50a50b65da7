#pragma once

#include <filesystem>

namespace tavlora::bench {

struct ItemCount {
  int all = 0;
  int visible = 0;
};

// The items of the loaded scene.
ItemCount CountSceneItems();

// Writes the visible items of the loaded scene as a file of Qt Quick's own items, in the same
// places: what the scene would cost with nothing of the engine's behind it.
void WriteBareCopy(const std::filesystem::path& file);

}  // namespace tavlora::bench
