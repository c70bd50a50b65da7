/*
 * Drives the room manager through connecting, creating, joining and rejoining rooms on the
 * fixture's network. Actions made by Note write a line to story when run, so its contents show
 * which ran, how often and in what order.
 */
#include "core/connected_test.h"
#include "core/preferences.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using RoomManagerTest = ConnectedTest;

// Being a Scope as well as the callback object, it ends its own attachment when destroyed.
struct Receiver final : Scope, IPhotonCallbacks {
  explicit Receiver(Action on_joined) : joined(std::move(on_joined)) {}
  void JoinedRoom() override { joined(); }
  Action joined;
};

// A call without an action leaves the pending one in place, and once connected an action runs
// immediately.
TEST_F(RoomManagerTest, TheLatestPendingActionRunsOnce) {
  manager.ConnectToPhoton(Note("replaced"));
  manager.ConnectToPhoton(Note("connected"));
  manager.ConnectToPhoton();
  Settle();
  manager.ConnectToPhoton();
  manager.ConnectToPhoton(Note("at once"));
  manager.OnLeaveRoom(Note("no room to leave"));
  EXPECT_THAT(story, ElementsAre("connected", "at once", "no room to leave"));
}

TEST_F(RoomManagerTest, ARoomCarriesItsTermsAndItsPlayersProfile) {
  LogIn();
  Preferences::SetUserProfile({.userName = "Mira"});
  manager.CreateRoomPrivateTable("private_table", "1234567", 2, "Quick", "500");
  Settle();
  EXPECT_EQ(network.rooms().Room().properties.Get("RoomProperties"),
            R"({"LobbyName":"private_table","GameMode":"Quick","BetAmount":"500","MaxPlayer":2,)"
            R"("GameRoom":"1234567"})");
  EXPECT_THAT(network.rooms().Room().players.at(0).properties.Get("user_profile").str(),
              HasSubstr("Mira"));
}

TEST_F(RoomManagerTest, AReceiverIsDroppedWithItsScope) {
  LogIn();
  std::optional<Receiver> receiver(Note("joined"));
  manager.Attach(*receiver);
  for (const char* table : {"first", "second"}) {
    manager.JoinOrCreateRoom("one_on_one", table, 2, "Classic", "100");
    Settle();
    // The first lap destroys the receiver, so the second join must add nothing; resetting an empty
    // optional does no harm.
    receiver.reset();
  }
  EXPECT_THAT(story, ElementsAre("joined"));
}

TEST_F(RoomManagerTest, AFailedRejoinIsRetriedOnlyWhileThePlayerCountsAsActive) {
  LogIn();
  const auto fail = [](int code) {
    net::RoomListener::TellAll(&net::RoomListener::OnJoinRoomFailed, net::JoinError{code, ""});
  };
  manager.RejoinRoom("gone", Note("again"));
  // Two failures with this code must still lead to a single "again" and no change of scene.
  fail(32746);
  fail(32746);
  Settle();
  EXPECT_THAT(story, ElementsAre("again"));
  EXPECT_EQ(Scenes::Current(), "");

  manager.RejoinRoom("gone", Note("again"));
  Settle();
  EXPECT_EQ(Scenes::Current(), "Menu");
  // The rejoin has already ended in the menu, so a late failure must neither request a load nor
  // run the action.
  fail(32758);
  EXPECT_FALSE(Scenes::IsLoadRequested());
  EXPECT_EQ(story.size(), 1);
}

}  // namespace
}  // namespace tavlora::testing
