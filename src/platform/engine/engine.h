#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scope.h"
#include "platform/engine/signal.h"

namespace tavlora {

class Stage;

// The frame loop and the screen. There is one at a time, and everything runs on its thread.
class Engine {
 public:
  enum class Display { kWindow, kOffScreen };
  // Where the window opens: where the desktop puts it, or to the right of the middle, beside a
  // window that the desktop has put there.
  enum class Place { kDesktops, kBeside };

  explicit Engine(Display display, const std::filesystem::path& assets = AssetsBesideProgram());
  ~Engine();

  static std::filesystem::path AssetsBesideProgram();
  static const std::filesystem::path& Assets();

  // Runs the action at the start of the next frame: the way in for sockets and taps.
  static void Post(Action action);
  // Ends the app after this frame.
  static void Quit();
  static bool IsQuitting();

  // False when the app goes to the background, true when it returns.
  static inline Signal<bool> FocusChanged;

  // Shows the window and runs frames on the wall clock until the app ends.
  void RunUntilQuit(Place place = Place::kDesktops);
  // Ends every component, also those that survive a scene load.
  void DestroyScenes();

  // For those who own the clock: one frame of that length, without drawing.
  void Frame(double seconds);
  // Lets Qt serve its sockets and timers, waiting that long at most for something to happen.
  void ServeEvents(double patience_seconds = 0);
  // What the scene files have complained of since the last call.
  std::vector<std::string> TakeWarnings();

 private:
  void RunPosted();
  void RunFixedSteps();
  void Sweep();

  std::unique_ptr<Stage> stage_;
  double unstepped_seconds_ = 0;
};

}  // namespace tavlora
