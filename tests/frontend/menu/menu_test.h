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

  Phone& GuestInPopup(const std::string& button, int gold = 2500) {
    Phone& phone = Guest(gold);
    OpenTablePopup(world, phone, button);
    return phone;
  }

  // Chooses the rules and raises the bet in the open popup.
  static void Offer(Phone& phone, const std::string& mode_button, int bet) {
    phone.Tap(mode_button);
    for (int shown = 100; shown < bet; shown += 100) phone.Tap("AddGoldAmount");
  }

  static void JoinWithCode(Phone& phone, const std::string& code) {
    phone.Type("InputFieldRoomCode", code);
    phone.Tap("JoinTable");
  }

  std::string TableCode(Phone& phone) {
    AwaitSight(world, phone, "RoomCodeText");
    return phone.Text("RoomCodeText");
  }

  // The launch settings with which the game scene opens.
  std::string Arrival(Phone& phone) {
    AwaitScene(world, phone, "GamePlay");
    const auto launch = phone.Ask<drive::LaunchAnswer>("launch");
    return launch.type + " " + launch.mode + " " + std::to_string(launch.bet) + " x" +
           std::to_string(launch.seats) + (launch.teams ? " in teams" : "");
  }

  // Once the game has begun.
  std::int64_t GoldLeft(Phone& phone) {
    Await(world, "a turn", [&] { return phone.Board().turn >= 0; });
    return world.server().GoldOf(UserOf(phone));
  }

  World world;
};

}  // namespace tavlora::testing
