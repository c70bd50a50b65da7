/*
 * Parses the options, makes sure there is a display and runs the game in a window until it quits.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/game.h"

namespace {

bool HasDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace tavlora;
  const auto parsed = ParseOptions(Program::kGame, argc, argv);
  // Comes before the display check, so that the help can be printed without a display.
  if (const int* exit_code = std::get_if<int>(&parsed)) return *exit_code;
  if (!HasDisplay()) throw std::runtime_error("there is no display to show the game on");

  const Options& options = std::get<Options>(parsed);
  Game game(options, Engine::Display::kWindow);
  // Another profile is another phone, best seen beside the first.
  game.engine().RunUntilQuit(options.profile.empty() ? Engine::Place::kDesktops
                                                     : Engine::Place::kBeside);
} catch (const std::exception& error) {
  // Standard exceptions from start-up or play end here as one line and code 1.
  std::cerr << "tavlora: " << error.what() << '\n';
  return 1;
}
