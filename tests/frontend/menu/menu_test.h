#pragma once

#include <gmock/gmock.h>

#include "support/online_steps.h"

namespace tavlora::testing {

class MenuTest : public ::testing::Test {
 protected:
  // What new accounts get from now on.
  void SetStartingGold(int gold) {
    world.server().WriteConfig(R"({"startingGold": )" + std::to_string(gold) + "}");
  }

  Phone& Guest(int gold = 2500) {
    SetStartingGold(gold);
    return *LogInGuests(world, 1).front();
  }

  // Chooses the rules and raises the bet in the open popup.
  static void Offer(Phone& phone, const std::string& mode_button, int bet) {
    phone.Tap(mode_button);
    for (int shown = 100; shown < bet; shown += 100) phone.Tap("AddGoldAmount");
  }

  void JoinWithCode(Phone& phone, const std::string& code) {
    phone.Type("InputFieldRoomCode", code);
    phone.Tap("JoinTable");
  }

  std::string TableCode(Phone& phone) {
    AwaitSight(world, phone, "RoomCodeText");
    return phone.Text("RoomCodeText");
  }

  // Once its game has begun: the rules, whether there are teams, and the pot.
  std::string Terms(Phone& phone) {
    AwaitScene(world, phone, "GamePlay");
    Await(
        world, "a turn", [&] { return phone.Board().turn >= 0; }, 600);
    phone.Tap("ButtonMenu");
    return phone.Text("VariationType") + ", teams: " + phone.Text("TeamUpType") + ", " +
           phone.Text("WinningAmount");
  }

  World world;
};

}  // namespace tavlora::testing
