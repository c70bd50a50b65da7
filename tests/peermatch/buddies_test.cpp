/*
 * Sends buddy requests from one phone's board to another and checks the answer on both sides, down
 * to the buddy list in the menu. The number in a profile button is the seat as the tapping phone
 * sees it: with three players the others are at 1 and 2, with two the opponent is at 2.
 */
#include "peermatch/peer_table.h"
#include "support/wire_tap.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;

class PeerBuddies : public PeerTable {
 protected:
  static std::string NameOf(Phone& phone) { return phone.Stored("USER_NAME"); }
  std::vector<std::string> BuddiesInMenu(Phone& phone) {
    // The list is read from the menu, so this gives up the match; call it once a test has finished
    // with that phone's board.
    GiveUp(phone);
    world.Wait(1);
    Go(phone, {"ButtonFriendsActive", "Buddy"});
    return phone.Texts("Text_UserName");
  }
};

TEST_F(PeerBuddies, OneRequestIsAcceptedAndOneRefused) {
  Start(3);
  Phone &asker = *phones[0], &willing = *phones[1], &unwilling = *phones[2];
  Go(asker, {"PlayerProfileButton_1"});
  EXPECT_EQ(asker.Text("username"), NameOf(willing));
  EXPECT_EQ(asker.Text("current_gold"), "2400");
  // Both requests are open before either is answered, so the answers must be told apart by name.
  Go(asker, {"BuddyIcon", "PlayerProfileButton_2", "BuddyIcon"});
  EXPECT_EQ(willing.Text("mSG"), NameOf(asker) + " wants to add you as buddy.");

  Go(willing, {"Accept"});
  EXPECT_EQ(asker.Text("mSG"), NameOf(willing) + " has Accepted your buddy request.");
  Go(asker, {"Close_Btn"});
  Go(unwilling, {"Reject"});
  EXPECT_EQ(asker.Text("mSG"), NameOf(unwilling) + " has Declined your buddy request.");
  Go(asker, {"Close_Btn"});
  // The icon must be gone from the player's own profile, from the new buddy's and from that of the
  // one who declined.
  for (const char* panel :
       {"PlayerProfileButton_0", "PlayerProfileButton_1", "PlayerProfileButton_2"}) {
    Go(asker, {panel});
    EXPECT_FALSE(asker.Sees("BuddyIcon")) << panel;
    Go(asker, {"ButtonCloseProfile"});
  }
  EXPECT_THAT(BuddiesInMenu(asker), ElementsAre(NameOf(willing)));
}

TEST_F(PeerBuddies, ARequestGoesAwayUnansweredAndTheSettingRefusesForThePlayer) {
  Start(2);
  Go(*phones[0], {"PlayerProfileButton_2", "BuddyIcon"});
  world.Wait(9);
  EXPECT_TRUE(phones[1]->Sees("BuddyRequestSentNotification"));
  world.Wait(1);
  EXPECT_FALSE(phones[1]->Sees("BuddyRequestSentNotification"));

  // The same player is asked again after the first request ran out, so an unanswered request must
  // not remove the icon as a refusal does.
  Go(*phones[1], {"ButtonMenu", "ButtonSettings", "AllowBuddyRequestsButton"});
  Go(*phones[0], {"PlayerProfileButton_2", "BuddyIcon"});
  EXPECT_FALSE(phones[1]->Sees("BuddyRequestSentNotification"));
  EXPECT_TRUE(phones[0]->Sees("BuddyRequestDeniedNotification"));
}

TEST_F(PeerBuddies, AProfileThatCannotBeFetchedIsReportedOnTheBoard) {
  Start(2);
  WireTap wire(world.server());
  // HTTP fails from here on, after Start, so that logging in and sitting down still work.
  wire.fails_http = true;
  Go(*phones[0], {"PlayerProfileButton_2"});
  EXPECT_NE(ReadMessage(world, *phones[0]), "");
  EXPECT_FALSE(phones[0]->Sees("PlayerProfilePopup_GamePlay"));
}

TEST_F(PeerBuddies, FriendsAddEachOtherWithoutAsking) {
  for (const char* name : {"Ann", "Bob"}) {
    phones.push_back(&world.AddPhone());
    SignIn(world, *phones.back(), name);
  }
  SitDown(world, phones, TableKind::OneOnOne);
  Go(*phones[0], {"PlayerProfileButton_2", "BuddyIcon"});
  // The second phone has tapped nothing; the acceptance comes without its player.
  EXPECT_EQ(phones[0]->Text("mSG"), "Bob has Accepted your buddy request.");
  EXPECT_THAT(BuddiesInMenu(*phones[1]), ElementsAre("Ann"));
}

}  // namespace
}  // namespace tavlora::testing
