/*
 * Plays the friends and buddies lists on phones that share one test server: a challenge from the
 * friends list up to the first roll, and the removal of buddies from their profile card. Buddies
 * are written straight into the server's database, and the phones then show them in their lists.
 */
#include <SQLiteCpp/Database.h>

#include "frontend/account/account_test.h"

namespace tavlora::testing {
namespace {

class FriendsTest : public AccountTest {
 protected:
  void MakeBuddies(Phone& one, Phone& other) {
    SQLite::Database database(world.server().Folder() / "tavlora.db", SQLite::OPEN_READWRITE);
    // Two rows, one for each direction: users 7 and 9 give (7, 9) and (9, 7), so each is the
    // other's buddy.
    SQLite::Statement insert(database, "INSERT INTO buddies VALUES (?1, ?2), (?2, ?1)");
    insert.bind(1, UserOf(one));
    insert.bind(2, UserOf(other));
    insert.exec();
  }
};

TEST_F(FriendsTest, AChallengeLeadsFromAFriendsRowToTheFirstRoll) {
  Phone& ann = SignedIn("Ann");
  Phone& bob = SignedIn("Bob");
  Go(ann, {"ButtonFriendsActive"});
  EXPECT_THAT(ann.Texts("Text_UserName"), ElementsAre("Bob"));
  Go(ann, {"Btn_Challenge", "CreateTable"});

  AwaitSight(world, bob, "JoinNow");
  world.Wait(0.4);
  EXPECT_EQ(bob.Text("mSG"), "Ann Challenged you for a match.(Bet: 100)");
  Go(bob, {"JoinNow"});
  // Set before the tap, so that both boards can be awaited at a known 4.
  world.server().Dice({4});
  AwaitRoller(world, {&ann, &bob}).Tap("Dice");
  Await(world, "the roll", [&] { return ann.Board().die == 4 && bob.Board().die == 4; });
  // Both stakes of 100 lie on the table.
  EXPECT_EQ(world.server().Audit().on_tables, 200);
}

TEST_F(FriendsTest, TheBuddyIconRemovesThePlayerWhoIsShown) {
  Phone& guest = Guest();
  MakeBuddies(guest, SignedIn("Bob"));
  Go(guest, {"ButtonFriendsActive"});
  EXPECT_THAT(guest.Text("Advice"), HasSubstr("No friends yet"));
  Go(guest, {"Buddy", "Btn_PlayerProfile"});
  EXPECT_EQ(guest.Text("username"), "Bob");
  EXPECT_EQ(guest.Text("current_gold"), "2500");

  MakeBuddies(guest, SignedIn("Cy"));
  Go(guest, {"Close_Btn", "Buddy", "Btn_PlayerProfile", "BuddyIcon", "BuddyIcon"});
  EXPECT_FALSE(guest.Sees("ResponsePopup")) << "the second tap sent a request";
  Go(guest, {"Close_Btn"});
  world.Wait(1);
  // Bob is left, so the icon removed Cy, whose card was open.
  EXPECT_THAT(guest.Texts("Text_UserName"), ElementsAre("Bob"));
  Go(guest, {"Buddy", "Btn_PlayerProfile", "BuddyIcon"});
  world.Wait(1);
  EXPECT_THAT(guest.Text("Advice"), HasSubstr("No buddies yet"));
}

}  // namespace
}  // namespace tavlora::testing
