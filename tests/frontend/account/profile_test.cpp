/*
 * Edits a player's profile through the popups and checks the outcome on the phone, in its stored
 * values, at a table and in the server's database. Answer ties most steps together: it taps a
 * button, returns the message and dismisses it, so the next step starts without a popup in the
 * way. Where a value has to come back from the server, the test restarts the phone or awaits a
 * poll first.
 */
#include <SQLiteCpp/Database.h>

#include "frontend/account/account_test.h"
#include "support/wire_tap.h"

namespace tavlora::testing {
namespace {

using ProfileTest = AccountTest;

TEST_F(ProfileTest, ANewNameAvatarAndCountrySurviveARestartAndAppearAtATable) {
  Phone& ann = Guest();
  Go(ann, {"ButtonDp", "EditButtonDp"});
  EXPECT_EQ(ann.Texts("ProfilePicPPrefab").size(), 12u);
  // The text of the picture's entry is its file name, from which the stored path is put together
  // below.
  const std::string avatar = ann.Text("ProfilePicPPrefab");
  Go(ann, {"ProfilePicPPrefab"});
  EXPECT_EQ(ann.Texts("Tick").size(), 1u);
  ann.Type("UserNameEditProfile", "Ann");
  EXPECT_EQ(Answer(ann, "EditSaveButton"), "Updated Successfully");
  Go(ann, {"ButtonDp", "EditCountryButton"});
  const std::string country = ann.Text("ProfileCountryPrefab/Name");
  Go(ann, {"ProfileCountryPrefab"});
  EXPECT_EQ(Answer(ann, "EditConfirmButton"), "Updated Successfully");
  EXPECT_EQ(ann.Text("CountryName"), country);

  // What is shown after this was saved beyond the running game.
  ann.Restart();
  LogInAsGuest(world, ann);
  EXPECT_EQ(ann.Text("UserName"), "Ann");
  EXPECT_EQ(ann.Stored("PHOTO"), "/pictures/avatars/" + avatar);
  Phone& bob = Guest();
  SitDown(world, {&ann, &bob}, TableKind::OneOnOne);
  EXPECT_THAT(bob.Texts("TxtName"), Contains("Ann"));
  EXPECT_THAT(bob.Texts("TxtCountryName"), Contains(country));
}

TEST_F(ProfileTest, ANameIsCheckedAndSavingItAloneKeepsThePicture) {
  Phone& ann = Guest();
  const json::Text photo = ann.Stored("PHOTO");
  // Saves with nothing changed, which is expected to bring no message at all.
  Go(ann, {"ButtonDp", "EditButtonDp", "EditSaveButton"});
  EXPECT_FALSE(ann.Sees("ResponsePopup")) << "there was nothing to save";
  // The first name is empty and the second has 16 characters, one too many. The third holds just a
  // blank braille pattern and wide spaces, and the fourth a right-to-left override. The last has
  // exactly 15, its tags counted, and is shown with them as plain text.
  for (const auto& [name, answer] :
       {std::pair{"", "Enter name"},
        {"Sixteen letters!", "Invalid name, maximum 15 characters are allowed"},
        {" \u2800\u3000", "A name needs at least one character that can be seen"},
        {"Ann\u202e", "A name cannot hold control or text direction characters"},
        {"<b>Fifteen</b>!", "Updated Successfully"}}) {
    ann.Type("UserNameEditProfile", name);
    EXPECT_EQ(Answer(ann, "EditSaveButton"), answer);
  }
  AwaitPoll();
  EXPECT_EQ(ann.Text("UserName"), "<b>Fifteen</b>!");
  // Saving a name sends no new picture, and the old one must not be lost by it.
  EXPECT_EQ(ann.Stored("PHOTO"), photo);
}

TEST_F(ProfileTest, TheOwnPictureIsFetchedOnceThroughTheCache) {
  // Set up before the phone exists, so that the very first fetch is counted too.
  WireTap wire(world.server());
  Phone& ann = Guest();
  AwaitPoll();
  Go(ann, {"ButtonDp"});
  ann.Restart();
  LogInAsGuest(world, ann);
  AwaitPoll();
  const std::string photo = ann.Stored("PHOTO");
  // Two logins, two polls and an opened card, yet one fetch.
  EXPECT_EQ(wire.fetched[photo], 1);
}

TEST_F(ProfileTest, TheCountryListMakesAndFetchesOnlyWhatIsInView) {
  Phone& ann = Guest();
  Go(ann, {"ButtonDp", "EditCountryButton"});
  EXPECT_THAT(ann.Texts("Name"), Contains("Afghanistan"));
  EXPECT_LT(ann.Texts("ProfileCountryPrefab").size(), 16u);
  const std::filesystem::directory_iterator flags(ann.Folder() / "cache/Resources/Cache");
  // Counts whatever lies in the cache folder, so flags fetched for rows out of view would push it
  // over the limit.
  EXPECT_LT(std::ranges::distance(flags), 16);

  // The last row lies below the view, so each tap scrolls on.
  for (int tap = 0; tap < 3; ++tap) Go(ann, {"ProfileCountryPrefab"});
  EXPECT_THAT(ann.Texts("Name"), ::testing::Not(Contains("Afghanistan")));
  // Three rows were tapped one after another; each choice replaces the one before.
  EXPECT_EQ(ann.Texts("Tick").size(), 1u);
  EXPECT_EQ(Answer(ann, "EditConfirmButton"), "Updated Successfully");
  // Opened again, the list has to show the saved country with its tick, though its row lay below
  // the first view. Confirming it unchanged brings no message.
  Go(ann, {"EditCountryButton", "EditConfirmButton"});
  EXPECT_THAT(ann.Texts("Name"), Contains(ann.Text("CountryName")));
  EXPECT_EQ(ann.Texts("Tick").size(), 1u);
  EXPECT_FALSE(ann.Sees("ResponsePopup")) << "there was nothing to confirm";
}

TEST_F(ProfileTest, APasswordChangeShowsWhatTheBackendDecided) {
  Phone& ann = Guest();
  const auto change = [&](const char* current, const char* chosen, const char* repeated) {
    ann.Type("Current_Password", current);
    ann.Type("New_Password", chosen);
    ann.Type("Confirm_Password", repeated);
    return Answer(ann, "Btn_Submit");
  };
  Go(ann, {"ButtonDp", "ButtonAccount", "Btn_ChangePass"});
  // All three fields are equal here as well, so the blank check comes before the one for sameness.
  EXPECT_EQ(change("", "", ""), "Password could not be blank");
  EXPECT_EQ(change("same", "same", "same"), "Password should not be same");
  EXPECT_EQ(change("", "abcd", "abce"), "New password and confirm password did not match");
  EXPECT_EQ(change("old", "", ""), "Minimum 4 characters are required");
  // A guest's account has no password yet: a guessed one is refused, and the empty one below is
  // accepted.
  EXPECT_EQ(change("guess", "abcd", "abcd"), "Current password is wrong");
  EXPECT_EQ(change("", "abcd", "abcd"), "success");
  EXPECT_FALSE(ann.Sees("PopupChangePassword"));
  Go(ann, {"Btn_ChangePass"});
  EXPECT_EQ(ann.Text("New_Password"), "");
}

TEST_F(ProfileTest, ALogoutReachesTheServerEvenThoughAGuestsGameEnds) {
  Phone& guest = Guest();
  Phone& ann = SignedIn("Ann");
  const auto signed_in = [&] {
    SQLite::Database database(world.server().Folder() / "tavlora.db");
    // SQL's count of a column skips nulls, so this is the number of accounts that hold a login
    // token: the guest's and Ann's at first.
    return database.execAndGet("SELECT count(token_hash) FROM accounts").getInt();
  };
  Go(guest, {"ButtonDp", "ButtonAccount", "Btn_Logout", "Button_Close"});
  EXPECT_FALSE(guest.Sees("Btn_Fb_Logout"));
  EXPECT_EQ(signed_in(), 2);
  Go(guest, {"Btn_Logout"});
  guest.Tap("Button_Yes");
  // A guest's logout ends the game itself, while Ann's below leads back to the login scene. The
  // server must still have dropped the guest's token, which the count after the wait shows.
  EXPECT_FALSE(guest.IsRunning());
  guest.Stop();
  world.Wait(0.2);
  EXPECT_EQ(signed_in(), 1);

  Go(ann, {"ButtonDp", "ButtonAccount", "Btn_Fb_Logout"});
  EXPECT_EQ(ann.Scene(), "Login");
  EXPECT_EQ(signed_in(), 0);
}

TEST_F(ProfileTest, WithoutANetworkTheCardStaysShut) {
  Phone& ann = Guest();
  ann.Network(false);
  // The message takes the place of the card, which must not open behind it.
  EXPECT_EQ(Answer(ann, "ButtonDp"), "No Internet Connection");
  EXPECT_FALSE(ann.Sees("ImageProfilePopup"));
}

}  // namespace
}  // namespace tavlora::testing
