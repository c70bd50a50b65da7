// Scrolls through every country, with flags that come from a real server for the first time. The
// frames are drawn by the software renderer and timed in wall time: run it on a quiet machine.

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "bench/figures.h"
#include "drive/driver.h"
#include "platform/engine/screen.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace tavlora::bench {
namespace {

constexpr double kFrameMilliseconds = 1000 * drive::Driver::kFrameSeconds;

std::vector<double> ScrollToTheEnd(Engine& engine, double units_a_second) {
  const Object list = Screen::Topmost("CountryList");
  const double end = list.Get<double>("contentHeight") - list.Get<double>("height");
  std::vector<double> frames;
  // Each step is the way covered in one frame at this speed, so a tenth of the speed gives about
  // ten times the frames. A list no taller than its window gives none, and Percentile needs at
  // least one.
  for (double y = 0; y < end; y += units_a_second * drive::Driver::kFrameSeconds) {
    // The events are served inside the timing, so whatever work they bring counts towards the
    // frame.
    frames.push_back(Milliseconds([&] {
      list.Set("contentY", y);
      engine.ServeEvents();
      engine.Frame(drive::Driver::kFrameSeconds);
      Screen::Draw();
    }));
  }
  return frames;
}

void Measure(Engine& engine, const std::string& pace, double units_a_second) {
  const std::vector<double> frames = ScrollToTheEnd(engine, units_a_second);
  const std::string what = "a frame of the country list " + pace;
  Report((what + ", median").c_str(), Percentile(frames, 50), kFrameMilliseconds, "ms");
  Report("the same, 99th percentile", Percentile(frames, 99), kFrameMilliseconds, "ms");
  Report("the same, longest", Percentile(frames, 100), kFrameMilliseconds, "ms");
}

}  // namespace
}  // namespace tavlora::bench

int main(int argc, char** argv) try {
  CLI::App app("Measures the frames of the country list as it scrolls, in wall time.",
               "tavlora-bench-countries");
  CLI11_PARSE(app, argc, argv);
  using namespace tavlora;
  const testing::TempFolder data;
  // Declared after the folder and before the phone: destruction runs backwards, so the folder
  // outlasts both of those that were given its path.
  const testing::ServerProcess server(testing::ServerProcess::Command(data.path() / "server"));
  drive::Driver phone(
      Options{.server = BuildSettings::LocalServer(server.Port()), .data = data.path()});
  phone.Execute("wait 4");
  for (const std::string button : {"ButtonGuestLogin", "ButtonDp", "EditCountryButton"}) {
    phone.Execute("tap " + button);
    phone.Execute("wait 1");
  }
  // Draws the opened list once untimed, so that its first drawing does not fall into the first
  // sample.
  Screen::Draw();
  // The fling goes first, over rows not yet scrolled to. The second pass starts again at the top
  // and meets the same rows.
  bench::Measure(phone.engine(), "in a fling", 6000);
  bench::Measure(phone.engine(), "at reading pace", 600);
} catch (const std::exception& error) {
  std::cerr << "The benchmark failed: " << error.what() << '\n';
  return 1;
}
