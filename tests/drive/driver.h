#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "app/game.h"

namespace tavlora::drive {

// One phone: the whole game off screen, on a clock that moves only when a command says so.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Driver(const Options& options);

  // One line of JSON. A warning from a scene file makes the command fail.
  std::string Execute(std::string_view line);
  void Frame();
  Engine& engine() { return game_.engine(); }

 private:
  void BareFrame();
  // Each takes the rest of the line, gives a JSON object and throws a Refusal.
  std::string Wait(std::string_view arguments);
  std::string Tap(std::string_view arguments);
  std::string Type(std::string_view arguments);
  std::string Choose(std::string_view arguments);
  std::string Back(std::string_view arguments);
  std::string Focus(std::string_view arguments);
  std::string Network(std::string_view arguments);
  std::string Dice(std::string_view arguments);
  std::string Survey(std::string_view arguments);
  std::string Look(std::string_view arguments);
  std::string Board(std::string_view arguments);
  std::string Shot(std::string_view arguments);
  std::string Size(std::string_view arguments);
  std::string DeviceUse(std::string_view arguments);
  std::string Stored(std::string_view arguments);
  std::string Launch(std::string_view arguments);

  std::string Dispatch(std::string_view line);

  Game game_;
  Scope scope_;
  std::deque<std::string> device_use_;
};

}  // namespace tavlora::drive
