// What depends on the very moment at which the server answers. The menu runs in this process, where
// the server serves nobody until the test lets it.

#include <deque>

#include "app/wiring.h"
#include "core/connected_test.h"
#include "core/game_sound_manger.h"
#include "core/preferences.h"
#include "frontend/startup/offline_mode.h"
#include "platform/engine/screen.h"
#include "platform/ui/widgets.h"
#include "support/wire_phone.h"

namespace tavlora::testing {
namespace {

// Holds the menu at a chosen moment of its talk with the server. Tap presses a button and runs a
// frame without letting the server answer, while Go settles after each tap, so a test picks
// between them to decide what has arrived. The constructor registers both scenes before it loads
// one, then logs a guest in, so each test starts in the menu.
class MenuTiming : public ConnectedTest {
 protected:
  MenuTiming() {
    holder.Add<GameSoundManger>();
    Scenes::Register("Login", WireLogin);
    Scenes::Register("Menu", WireMenu);
    Load("Login");
    Go({"ButtonGuestLogin"});
  }

  void Load(const std::string& scene) {
    Scenes::Load(scene);
    Settle();
    Frame();
  }

  // The server does not get to answer.
  void Tap(const char* name) {
    const Object button = Screen::Topmost(name);
    // A failed assertion returns from Tap alone; the test itself goes on.
    ASSERT_TRUE(button) << name;
    Screen::Tap(button);
    Frame();
  }

  void Go(std::initializer_list<const char*> buttons) {
    for (const char* name : buttons) {
      Tap(name);
      Settle();
      Settle();
    }
  }

  static std::string Text(const char* name) { return Screen::TextOf(Screen::Topmost(name)); }
  static net::RoomClient& Client() { return net::RoomClient::Instance(); }

  WirePhone& Stranger() {
    // A deque keeps references to its elements valid when it grows at the end, so a stranger
    // returned earlier can still be used after the next one.
    WirePhone& stranger = strangers_.emplace_back(server);
    stranger.LogInAsGuest(static_cast<int>(strangers_.size()));
    return stranger;
  }

  // As if the game scene were slow to take over.
  void WaitAtATableInTheMenu(const char* launch_button) {
    Go({launch_button, "ButtonPlay"});
    ASSERT_TRUE(Client().InRoom());
    // Loads the menu again with the client still in its room, so the menu is what meets the room's
    // next events.
    Load("Menu");
  }

  void LetAStrangerIn() {
    Stranger().Send(net::Join{Client().Room().name});
    Settle();
  }

 private:
  std::deque<WirePhone> strangers_;
};

TEST_F(MenuTiming, ATableThatFillsUnderTheMenuIsPaidForClosedAndPlayed) {
  WaitAtATableInTheMenu("Button1On1");
  // Fills the second and last seat, upon which the room closes and the bet of 100 leaves 2400 of
  // the 2500, on the phone and on the server alike.
  LetAStrangerIn();
  Settle();
  EXPECT_EQ(Scenes::Current(), "GamePlay");
  EXPECT_FALSE(Client().Room().open);
  EXPECT_EQ(SettingsStore::GetString("CURRENT_GOLD"), "2400");
  EXPECT_EQ(server.GoldOf(Preferences::GetUserId()), 2400);
}

TEST_F(MenuTiming, ATableThatIsNotFullYetCanBeLeftForNothing) {
  WaitAtATableInTheMenu("Button4Players");
  LetAStrangerIn();
  EXPECT_EQ(Text("TextMessage"), "Searching Player... Please wait!");
  EXPECT_EQ(Text("ok"), "Back");
  Go({"ok"});
  EXPECT_FALSE(Client().InRoom());
  EXPECT_EQ(server.GoldOf(Preferences::GetUserId()), 2500);
}

TEST_F(MenuTiming, ATableThatEndsBetweenTheListAndTheJoinIsOpenedAnewForFour) {
  WirePhone& host = Stranger();
  net::Join table = TableRequest({"private_table", "Quick", "300", 2, "1234567"});
  table.lobby = "private_table";
  table.create->lobby_properties = {Constants::ROOM_PROPERTIES};
  host.Send(table);

  Go({"ButtonPrivateTable"});
  ui::InputField(Screen::Topmost("InputFieldRoomCode")).SetText("1234567");
  Tap("JoinTable");
  // The list arrives while the table still stands. The host then leaves before the join is served,
  // so the menu has to open a table itself under the same code.
  AwaitArrivals();
  host.Send(net::Leave{});
  Settle();

  EXPECT_EQ(Scenes::Current(), "GamePlay");
  EXPECT_EQ(Client().Room().name, "1234567");
  // The host's table was for two; the one opened in its place seats four and keeps the rules and
  // the bet.
  EXPECT_EQ(Client().Room().max_players, 4);
  EXPECT_EQ(Constants::GameMode + std::to_string(Constants::UserBetAmount), "Quick300");
}

TEST_F(MenuTiming, ATeamBookingWithRulesThatTheGameDoesNotKnowEntersNoRoom) {
  Go({"ButtonTeamUp"});
  // With the network off, the answer handed in below is the one that the booking gets.
  network.Switch(false);
  ui::InputField(Screen::Topmost("InputFieldRoomCode")).SetText("123456");
  Tap("JoinTable");
  rpc.WebRpcResponse(R"({"Status": true, "Method": "team-up-room", "Data": {"Lobby": "team_up",
      "GameVariation": "Backwards", "Bet": "100", "UserId": "", "ShareCode": "123456",
      "RoomName": "team_1", "IsUsed": "0"}})");
  Pass(0.1);
  EXPECT_EQ(Text("TextMessage"), "This table plays by rules that this game does not know");
  EXPECT_FALSE(Screen::Topmost("LoaderPanel"));
  EXPECT_EQ(Constants::GameMode, Constants::GameMode_Classic);
  EXPECT_TRUE(Preferences::GetProfile()->RoomCode.empty());
}

TEST_F(MenuTiming, APollThatSaysTheLoginHasEndedIsMergedAndLeadsToTheLoginScene) {
  Pass(5.1);
  rpc.WebRpcResponse(R"({"Status": true, "Method": "getuserdata",
      "Data": {"IsLoggedIn": false, "CurrentGold": "42", "TotalEarning": "0"}})");
  Pass(0.1);
  EXPECT_EQ(Scenes::Current(), "Login");
  EXPECT_EQ(Text("TextMessage"), "You have logout successfully");
  // The gold in the same answer is kept even though that answer ends the login.
  EXPECT_EQ(Preferences::GetProfile()->currentGold, 42);
}

TEST_F(MenuTiming, ASlowProbeEndsTheStepWithAMessage) {
  const auto ends_as_slow = [&](const char* button) {
    Tap(button);
    Pass(5.1);
    EXPECT_EQ(Text("TextMessage"), "Internet speed is too Slow") << button;
    EXPECT_FALSE(Screen::Topmost("LoaderPanel")) << button;
    // Closing the message also lets the server answer at last; the checks after each call show
    // that a late answer changes nothing.
    Go({"ok"});
  };
  ends_as_slow("ButtonDp");
  EXPECT_FALSE(Screen::Topmost("ImageProfilePopup"));

  GameSoundManger::PushNotification_PopupShow({.TableCode = "1234567", .BetAmt = "100"});
  ends_as_slow("JoinNow");
  EXPECT_EQ(server.RoomCount(), 0);

  OpenOfflineMenu();
  Pass(0.1);
  Tap("Button1On1");
  ends_as_slow("GoOnlineButton");
  EXPECT_TRUE(Constants::Offline);
}

TEST_F(MenuTiming, ASlowGuestLoginClearsTheStoreButGoingOnlineFindsTheAccountAgain) {
  const std::string user = Preferences::GetUserId();
  // Gives the store something to lose, so that its absence later proves the clearing.
  Preferences::SetSwitch("SoundOn", false);
  Load("Login");
  Tap("ButtonGuestLogin");
  Pass(5.2);
  EXPECT_EQ(Scenes::Current(), "Menu");
  EXPECT_EQ(Text("UserName"), "Guest");
  EXPECT_FALSE(SettingsStore::Has("SoundOn") || SettingsStore::Has("Latitude"));

  Go({"ButtonTeamUp", "GoOnlineButton"});
  EXPECT_FALSE(Constants::Offline);
  EXPECT_EQ(Preferences::GetUserId(), user);
  EXPECT_EQ(SettingsStore::GetString("Latitude"), "26.9124");
}

}  // namespace
}  // namespace tavlora::testing
