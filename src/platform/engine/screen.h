#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/object.h"

namespace tavlora {

// The screen as a player meets it: what it shows, and what a finger does to it.
class Screen {
 public:
  struct Sighting {
    std::string name;
    std::string text;
    std::array<int, 4> rect;
    bool button;
  };

  // Draws the screen into a PNG file; false when that cannot be written.
  static bool Capture(const std::filesystem::path& file);
  // Draws a whole frame and throws it away.
  static void Draw();
  // Gives the window that many pixels, as a phone of another shape would.
  static void Resize(int width, int height);
  // The active objects that have a name, from the bottom up.
  static std::vector<Sighting> Survey();
  // The topmost active object of that name ("A/B": B inside A), or none.
  static Object Topmost(std::string_view path);
  // What the player reads on it, if anything.
  static std::string TextOf(const Object& object);

  // A press and release at the object's centre, after scrolling it into view. Whatever lies on top
  // there gets it.
  static void Tap(const Object& object);
  static void PressBack();
  static void Shake();
};

}  // namespace tavlora
