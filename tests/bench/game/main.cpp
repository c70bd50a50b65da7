// Measures the game with the software renderer at 540 by 960, in wall time: run it on a quiet
// machine.

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "bench/figures.h"
#include "bench/game/bare_copy.h"
#include "core/constants.h"
#include "drive/driver.h"
#include "match/game_controller.h"
#include "platform/engine/scenes.h"
#include "platform/engine/screen.h"
#include "support/local_game.h"
#include "support/offline_phone.h"

namespace tavlora::bench {
namespace {

using testing::LocalGame;

constexpr char kNoServer[] = "http://127.0.0.1:9";
// Odd, so that the median of nine is the middle sample.
constexpr int kRepeats = 9;
constexpr double kSplashMilliseconds = 2000;
// Against a bare copy of the same visible items.
constexpr double kLoadsOverBare = 2;
constexpr double kMemoryOverBare = 1.25;

// The real program, up to the line that Qt logs for its first frame.
double StartToFirstFrame(const std::filesystem::path& data) {
  // Held outside the timed work, so that ending the program is not part of the figure.
  std::optional<testing::ChildProcess> game;
  return Milliseconds([&] {
    // The shell takes the program's path as $0 and the rest as $@, and exec puts the program in
    // its own place. Qt logs to stderr, which 2>&1 joins to the output that is read here.
    game.emplace(std::vector<std::string>{
        "/bin/sh", "-c",
        R"(QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true exec "$0" "$@" 2>&1)",
        testing::ProgramPath("tavlora"), "--server", kNoServer, "--data", data});
    // value() throws when ReadLine gives nothing, so a program that falls silent ends the
    // benchmark.
    while (game->ReadLine(std::chrono::seconds(10)).value().find("Frame rendered") ==
           std::string::npos) {
    }
  });
}

void MeasureStart() {
  const testing::TempFolder data;
  // A platform chosen by the caller stays; otherwise the choice holds for the rest of this process
  // and for the programs it starts.
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  // All the starts share one data folder, so only the first finds it empty.
  std::vector<double> starts;
  while (starts.size() < kRepeats) starts.push_back(StartToFirstFrame(data.path()));
  Report("process start to first frame, median", Percentile(starts, 50), 250, "ms");
}

void MeasureWholeGame() {
  testing::OfflinePhone phone;
  LocalGame game([&](const std::string& command) { return phone.Do(command); }, {"Classic", 4}, 1);
  const double whole = Milliseconds([&] { game.PlayToTheEnd(); });
  Report("a four-seat game by taps through tavlora-drive", whole / 1000, 5, "s");
}

// What the bare-scene program measured of the loaded scene's visible items, which it was given
// as Qt Quick's own.
struct BareFigures {
  double later_load = 0, mebibytes = 0;
};

BareFigures RunBareScene(const std::filesystem::path& file) {
  testing::ChildProcess bare({testing::ProgramPath("bare-scene"), file});
  std::istringstream line(bare.ReadLine(std::chrono::seconds(30)).value());
  BareFigures figures;
  // The order must match what bare-scene prints: the load, then the memory.
  if (!(line >> figures.later_load >> figures.mebibytes)) {
    throw std::runtime_error("the bare scene measured nothing");
  }
  return figures;
}

// The median of a few runs, since a single process varies by a mebibyte.
BareFigures MeasureBareCopy(const testing::TempFolder& folder) {
  constexpr int kRuns = 5;
  const std::filesystem::path file = folder.path() / "BareCopy.qml";
  // Copies what is on screen now, so the caller must have the scene to be compared loaded. Every
  // run then measures this one file.
  WriteBareCopy(file);
  std::vector<double> loads, mebibytes;
  for (int run = 0; run < kRuns; ++run) {
    const BareFigures figures = RunBareScene(file);
    loads.push_back(figures.later_load);
    mebibytes.push_back(figures.mebibytes);
  }
  // The two medians are taken apart and may come from different runs.
  return {.later_load = Percentile(loads, 50), .mebibytes = Percentile(mebibytes, 50)};
}

// Beside the bare copy's figure, from the same run.
void ReportAgainstBare(double measured, double bare, double limit, const char* unit) {
  std::ostringstream against;
  against << "  the same against the bare copy's " << std::setprecision(3) << bare << ' ' << unit;
  // Reports a ratio: 30 ms against a bare 20 ms gives 1.5, to be held under the limit.
  Report(against.str().c_str(), measured / bare, limit, "x");
}

// A phone in this process, whose single frames can be timed.
class TimedPhone {
 public:
  // The splash compiles the other scenes in the background, for as long as a player would see it.
  TimedPhone() {
    driver_.Execute("wait 1");
    // Adds up wall time and not calls, since ServeEvents may take more or less than it was asked
    // for.
    for (double shown = 0; shown < kSplashMilliseconds;) {
      shown += Milliseconds([&] { driver_.engine().ServeEvents(0.1); });
    }
    Screen::Draw();
  }

  void MeasureLoads() {
    // The first visit to the menu goes through the button, as a player's would; the later ones are
    // loaded directly.
    std::vector<double> menu{Milliseconds([&] {
      driver_.Execute("tap ButtonOffline");
      Screen::Draw();
    })};
    std::vector<double> game;
    while (game.size() < kRepeats) {
      // The two scenes take turns, so that each load replaces the other scene.
      game.push_back(Load(Constants::Scene_GamePlayScene));
      // Counted while the game scene is loaded, and outside any timing.
      if (game.size() == 1) ReportItems();
      menu.push_back(Load(Constants::Scene_MenuScene));
    }
    // The loop ends on the menu, so the game scene has to come back before it can be copied.
    Load(Constants::Scene_GamePlayScene);
    const BareFigures bare = MeasureBareCopy(data_);
    Load(Constants::Scene_MenuScene);
    Report("loading and drawing the menu, first time", menu.front(), 100, "ms");
    Report("loading and drawing the menu, median", Percentile(menu, 50), 100, "ms");
    Report("loading and drawing the game scene, first time", game.front(), 100, "ms");
    Report("loading and drawing the game scene, median", Percentile(game, 50), 100, "ms");
    ReportAgainstBare(Percentile(game, 50), bare.later_load, kLoadsOverBare, "ms");
  }

  void MeasureStillFrames() {
    constexpr int kFrames = 6000;
    // The menu comes last, which leaves the phone there for the games that follow.
    for (const std::string scene : {Constants::Scene_GamePlayScene, Constants::Scene_MenuScene}) {
      Load(scene);
      // Timed as one block, so that reading the clock does not weigh on each short frame. The
      // total is in milliseconds: 60 ms over 6000 frames is 60 * 1000 / 6000 = 10 us.
      const double all = Milliseconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) driver_.Frame();
      });
      Report(("an undrawn frame of the untouched scene " + scene).c_str(), all * 1000 / kFrames, 20,
             "us");
    }
  }

  void MeasureFrames() {
    std::vector<double> logic, full;
    // Logic and drawing are sampled in separate games, so that the first figure holds no drawing.
    // Only frames with the board in motion reach either list.
    PlayTimed(150, [&] { logic.push_back(Milliseconds([&] { driver_.Frame(); })); });
    PlayTimed(40, [&] {
      full.push_back(Milliseconds([&] {
        driver_.Frame();
        Screen::Draw();
      }));
    });
    Report("game logic in a frame of a roll or move, 99th percentile", Percentile(logic, 99), 0.2,
           "ms");
    Report("such a frame with the whole screen redrawn, median", Percentile(full, 50), 8, "ms");
    Report("the same, 99th percentile", Percentile(full, 99), 8, "ms");
  }

  void MeasureMemory() {
    constexpr int kWarmUp = 5, kGames = 50;
    // The first games fill what is kept from then on, so that it does not count as growth. Seeds
    // run on without a gap: 0 to 4 here, 5 to 54 in the measured games and 55 for the copy.
    for (int game = 0; game < kWarmUp; ++game) PlayDrawn(game);
    const double before = ResidentMebibytes();
    double most = before;
    for (int game = 0; game < kGames; ++game) most = std::max(most, PlayDrawn(kWarmUp + game));
    // Taken before the extra game, so that making the bare copy does not count as growth.
    const double growth = ResidentMebibytes() - before;
    BareFigures bare;
    // The copy has to be made in at_end, while the finished game is still on screen: PlayDrawn
    // loads the menu right after.
    PlayDrawn(kWarmUp + kGames, [&] { bare = MeasureBareCopy(data_); });
    Report("memory, most at the end of a game", most, 120, "MiB");
    ReportAgainstBare(most, bare.mebibytes, kMemoryOverBare, "MiB");
    Report("growth over 50 games", growth, 1, "MiB");
  }

 private:
  double Load(const std::string& scene) {
    Scenes::Load(scene);
    return Milliseconds([&] {
      driver_.Frame();
      Screen::Draw();
    });
  }

  // While the board is not at rest, `busy_frame` runs the frames of every wait.
  void PlayTimed(int rolls, const Action& busy_frame) {
    const auto phone = [&](const std::string& command) {
      // A wait is stretched or cut to the board's motion: busy frames run until it rests, then a
      // short wait stands in for the one asked for. Idle frames would otherwise thin out the
      // samples and pull the percentiles down. Other commands pass through unchanged.
      while (command.starts_with("wait") && !GameController::instance->Board().AtRest()) {
        busy_frame();
      }
      return command.starts_with("wait") ? driver_.Execute("wait 0.1") : driver_.Execute(command);
    };
    LocalGame game(phone, {"Classic", 4}, 1);
    while (game.rolls() < rolls) game.PlayRoll();
    Load(Constants::Scene_MenuScene);
  }

  void ReportItems() const {
    const ItemCount items = CountSceneItems();
    std::printf("The game scene holds %d items, %d of them visible\n", items.all, items.visible);
  }

  // Gives the memory in use at the end of the game, where `at_end` runs too.
  double PlayDrawn(
      unsigned seed, const Action& at_end = [] {}) {
    LocalGame game([&](const std::string& line) { return driver_.Execute(line); }, {"Quick", 4},
                   seed);
    while (!game.IsOver()) {
      game.PlayRoll();
      // Drawing now and then brings the renderer's memory into the figure. The draw at the end
      // also puts the final board on screen for at_end.
      if (game.rolls() % 50 == 0 || game.IsOver()) Screen::Draw();
    }
    // Read before at_end and the menu, so that neither changes the figure.
    const double in_use = ResidentMebibytes();
    at_end();
    Load(Constants::Scene_MenuScene);
    return in_use;
  }

  // Must stay above the driver, which takes its path when built and is destroyed before the folder
  // goes.
  testing::TempFolder data_;
  drive::Driver driver_{Options{.server = kNoServer, .data = data_.path(), .seed = 1}};
};

}  // namespace
}  // namespace tavlora::bench

int main(int argc, char** argv) try {
  CLI::App app("Measures the game: start, loads, frames and memory, in wall time.",
               "tavlora-bench-game");
  CLI11_PARSE(app, argc, argv);
  using namespace tavlora::bench;
  MeasureStart();
  MeasureWholeGame();
  // Built only now, so that the starts and the whole game above do not run beside this phone.
  TimedPhone phone;
  phone.MeasureLoads();
  phone.MeasureStillFrames();
  phone.MeasureFrames();
  phone.MeasureMemory();
} catch (const std::exception& error) {
  // Only an exception leads here. A missed limit is printed and does not change the exit code.
  std::cerr << "The benchmark failed: " << error.what() << '\n';
  return 1;
}
