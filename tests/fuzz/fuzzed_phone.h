#pragma once

#include <cstdlib>
#include <optional>

#include "core/constants.h"
#include "platform/engine/scenes.h"
#include "support/temp_folder.h"

// The leak check cannot see into the heap of a running script engine, and takes all that the scene
// holds for lost.
extern "C" [[gnu::used]] inline int __lsan_is_turned_off() { return 1; }

namespace tavlora::fuzz {

inline bool AtTable() { return Scenes::Current() == Constants::Scene_GamePlayScene; }

// The fuzzer ends by calling exit, and a running game cannot be taken down among the statics.
template <class Phone>
Phone& SwitchOn() {
  static std::optional<testing::TempFolder> folder(std::in_place);
  static Phone phone(folder->path());
  std::atexit([] {
    folder.reset();
    std::_Exit(EXIT_SUCCESS);
  });
  return phone;
}

}  // namespace tavlora::fuzz
