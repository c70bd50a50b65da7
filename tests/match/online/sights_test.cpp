// Walks through an online table's screens, and leaves a picture of each in the build's folder
// `shots`.

#include "support/table_test.h"

namespace tavlora::testing {

namespace {

// Adds picture taking to the table fixture; the tests below choose the moments.
class TableSights : public TableTest {
 protected:
  explicit TableSights(TestServer::Setup setup = {}) : TableTest(std::move(setup)) {}

  void Keep(Phone& phone, const std::string& name, const std::string& file = "") {
    // First the object has to appear, then 0.6 seconds let it settle, as a picture taken at once
    // could catch it half open.
    AwaitSight(world, phone, name);
    world.Wait(0.6);
    const auto shots = ProgramPath("../shots/table");
    std::filesystem::create_directories(shots);
    // A name with a slash, such as Message/FieldCount, would point into a folder, so such calls
    // pass a file name of their own.
    const std::string shot = file.empty() ? name : file;
    phone.Shot(shots / (shot + ".png"));
    phone.Do("size 540 1260");
    phone.Shot(shots / (shot + "-tall.png"));
    // Back to the usual size, or the steps that follow would run on the tall screen.
    phone.Do("size 540 960");
  }
};

TEST_F(TableSights, FromTheWaitingPanelsToTheResult) {
  phones = LogInGuests(world, 2);
  Phone &ann = *phones[0], &bob = *phones[1];
  OpenPrivateTable(world, ann, 3, "Classic");
  Keep(ann, "PrivateTablePanel");
  OpenTeamTable(world, bob, "Classic");
  Keep(bob, "TeamTablePanel");
  // Both leave their waiting tables first, each by its own button, to be free for a common one.
  Go(ann, {"BackButton", "Yes"});
  Go(bob, {"BackGame"});

  // The search shows only until the opponent is seated, so its picture is taken from within
  // TakeSeats.
  TakeSeats(world, phones, TableKind::OneOnOne, "Quick", [&] { Keep(ann, "SearchingPlayer"); });
  AwaitRoller(world, phones);
  world.Wait(20);
  Keep(ann, "PlayerTimerImage");
  Go(ann, {"ChatButton"});
  ann.Type("Message", "Good luck, Bob! May the dice be kind to both of us, and the best win!");
  Keep(ann, "Message/FieldCount", "ChatTyped");
  Go(ann, {"ButtonSendMessage", "ChatButton"});
  Keep(ann, "ChatPopup");
  Go(ann, {"ButtonCloseChat"});
  EXPECT_FALSE(ann.Sees("ChatEmojiPopup"));

  // Nobody has rolled so far, so Keep waits here until a turn runs out and earns ann a red ball.
  Keep(ann, "RedBall_0");
  world.SetStep(0.7);
  PlayToResult(world, phones, "Quick");
  for (Phone* phone : phones) Keep(*phone, Gain(*phone) > 0 ? "WinPopup" : "LosePopup");
}

// Partners, whoever runs the match, from their seats to their result.
class TeamSights : public ::testing::WithParamInterface<bool>, public TableSights {
 protected:
  TeamSights() : TableSights({.referee = GetParam()}) {}
};

TEST_P(TeamSights, FromTheSeatsToTheResult) {
  Phone& long_name = world.AddPhone();
  SignIn(world, long_name, "Xavier-Long-Nam");
  phones = LogInGuests(world, 3);
  // At the front, the long name partners the first guest and plays against the other two.
  phones.insert(phones.begin(), &long_name);
  SitDown(world, phones, TableKind::Team, "Quick");
  // The prefix keeps the refereed and the hosted run from overwriting each other's pictures.
  const std::string by = GetParam() ? "team-refereed-" : "team-hosted-";
  // A trip to the background, which the seat shows.
  phones[2]->Focus(false);
  world.Wait(1);
  phones[2]->Focus(true);
  Keep(long_name, "gamePlayers_3", by + "seats");
  // Only the referee counts them.
  if (GetParam()) Keep(*phones[2], "gamePlayers_0/RedBall_0", by + "seats-away");
  for (Phone* phone : {phones[0], phones[1]})
    phone->Tap("EmojiButton"), phone->Tap("ChatTextButton");
  Keep(*phones[2], "PlayerChatBox_1", by + "phrases");
  world.SetStep(0.7);
  PlayToResult(world, phones, "Quick");
  // One phone from each team, which gives one winner and one loser.
  for (Phone* phone : {phones[0], phones[2]}) {
    Keep(*phone, "Button_Lobby", by + (Gain(*phone) > 0 ? "winner" : "loser"));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TeamSights, ::testing::Bool(),
                         [](const auto& referee) { return referee.param ? "Refereed" : "Hosted"; });

}  // namespace

}  // namespace tavlora::testing
