// The game scene of a refereed table, fed by a referee that says anything. A line is an event,
// CODE CONTENT, or "tap NAME"; a few frames follow each.

#include <cstdlib>
#include <sstream>

#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/preferences.h"
#include "drive/driver.h"
#include "fuzz/fuzzed_phone.h"
#include "match/game_controller.h"
#include "platform/engine/scenes.h"
#include "platform/json/decimal.h"
#include "rules/board.h"

namespace tavlora::fuzz {
namespace {

constexpr int kFramesAfterALine = 5;
constexpr int kMostFramesToRest = 600;

class TablePhone {
 public:
  explicit TablePhone(const std::filesystem::path& folder)
      : driver_(Options{.server = "http://127.0.0.1:9", .data = folder, .seed = 1}) {
    Preferences::SetUserProfile({.userId = "me"});
  }

  void Play(const std::string& input) {
    OpenTable(input.size());
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line) && AtTable();) Act(line);
    ComeToRest();
  }

 private:
  // Loading the scene for every input would leave no time for the events.
  void OpenTable(std::size_t choice) {
    constexpr int kInputsPerScene = 50;
    Constants::GamePlay = Constants::GamePlay_MultiPlayer;
    Constants::GameMode = rules::NameOf(rules::kVariants[choice % rules::kVariants.size()]);
    Constants::IsTeamUpEnabled = choice % 2 == 0;
    if (inputs_++ % kInputsPerScene == 0 || !AtTable()) {
      Scenes::Load(Constants::Scene_GamePlayScene);
      RunFrames();
    }
    GameController::instance->Board().SetState(GameController::EmptyBoard());
  }

  void Act(const std::string& line) {
    const std::string word = line.substr(0, line.find(' '));
    if (const auto code = ParseDecimal<net::EventCode>(word)) {
      PhotonManager::Instance->EventCallback(*code, line.substr(word.size()), net::kPluginActor);
    } else if (line == "tap Dice" || line.starts_with("tap Pin_")) {
      driver_.Execute(line);
    }
    RunFrames();
  }

  void RunFrames() {
    for (int frame = 0; frame < kFramesAfterALine; ++frame) driver_.Frame();
  }

  // A board that keeps moving with no event to move it would hold up every later one.
  void ComeToRest() {
    rules::Board last;
    for (int frames = 0; AtTable() && !GameController::instance->Board().AtRest(); ++frames) {
      const rules::Board now = GameController::instance->Board().State();
      if (std::exchange(last, now) != now) frames = 0;
      if (frames > kMostFramesToRest) std::abort();
      driver_.Frame();
    }
  }

  drive::Driver driver_;
  int inputs_ = 0;
};

}  // namespace
}  // namespace tavlora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora::fuzz;
  static TablePhone& phone = SwitchOn<TablePhone>();
  phone.Play({data, data + size});
  return 0;
}
