/*
 * Runs a local game inside the test and steps it frame by frame. Open chooses the game through
 * global settings and loads the scene, and has to come before anything that touches the board. Put
 * then sets a position directly, while Do and the helpers built on it act through the driver's
 * commands as a player would. Waiting is done in SecondsUntil, which draws frames until a
 * condition holds.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/constants.h"
#include "drive/answers.h"
#include "drive/driver.h"
#include "match/game_controller.h"
#include "match/local/local_match.h"
#include "platform/engine/scenes.h"
#include "platform/engine/screen.h"
#include "platform/json/json.h"
#include "support/temp_folder.h"

namespace tavlora::testing {

// The game scene of a local game in the test's own process, so that a test can set up any position
// and look at every frame.
class LocalTable : public ::testing::Test {
 protected:
  // The colour list is static and would carry over into the next test.
  ~LocalTable() override { Utility::SetPlayerSeletedColorList({}); }

  using Pins = std::array<rules::PathIndex, rules::kPinsPerSeat>;

  void Open(const std::string& mode, int players, bool teams = false) {
    Constants::GamePlay = Constants::GamePlay_Local;
    Constants::GameMode = mode;
    Constants::IsTeamUpEnabled = teams;
    SettingsStore::SetInt(Constants::KEY_PLAYERS, players);
    Scenes::Load(Constants::Scene_GamePlayScene);
    driver.Frame();
  }

  // Changes one seat and keeps the rest of the board, so several calls add up to a position.
  // Leaving out captured resets it to false.
  void Put(rules::Seat seat, Pins pins, bool captured = false) {
    LocalMatch& match = *GameController::instance->object().GetComponent<LocalMatch>();
    rules::Board state = match.board();
    state.seats[seat].pins = pins;
    state.seats[seat].captured = captured;
    match.SetUp(state);
  }

  std::string Do(const std::string& command) {
    const std::string answer = driver.Execute(command);
    EXPECT_THAT(answer, ::testing::StartsWith(R"({"ok":true)")) << command;
    return answer;
  }

  // Asking also empties the record, so a test can call this to discard what came before.
  std::vector<std::string> DeviceUse() {
    return json::Read<drive::DeviceAnswer>(Do("device"))->used;
  }

  // Until the number shows.
  void Roll(int die) {
    Do("dice " + std::to_string(die));
    Do("tap Dice");
    SecondsUntil([&] { return !board().Die(*board().SeatOnTurn()).Dice.HasCollider(); });
  }

  // Pins count from 0 here and from 1 in the scene: pin 2 of seat 0 is "Pin_3".
  void TapPin(rules::Seat seat, rules::PinNumber pin) {
    Do("tap GameObject_PinContainer_" + std::to_string(seat) + "/Pin_" + std::to_string(pin + 1));
  }

  // Checks before the first frame, so it returns 0 if the condition already holds, and throws
  // after 10 seconds.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double started = Clock::Now();
    while (!condition()) {
      if (Clock::Now() - started > 10) throw std::runtime_error("waited in vain");
      driver.Frame();
    }
    return Clock::Now() - started;
  }

  // May return the seat that has just rolled, if it gets another turn.
  rules::Seat NextToRoll() {
    SecondsUntil([] { return board().ValidToRoll(); });
    return *board().SeatOnTurn();
  }

  static GameBoard& board() { return GameController::instance->Board(); }
  static Pins PinsOf(rules::Seat seat) { return board().State().seats[seat].pins; }
  static const Object& Pin(rules::Seat seat, int pin) {
    return board().Pins()[{seat, pin}].object();
  }
  static bool Sees(const std::string& name) { return bool(Screen::Topmost(name)); }

  TempFolder folder;
  drive::Driver driver{Options{.server = "http://127.0.0.1:9", .data = folder.path(), .seed = 1}};
};

}  // namespace tavlora::testing
