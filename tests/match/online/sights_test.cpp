// Walks through an online table's screens, and leaves a picture of each in the build's folder
// `shots`.

#include "support/table_test.h"

namespace tavlora::testing {

namespace {

class TableSights : public TableTest {
 protected:
  void Keep(Phone& phone, const std::string& name) {
    AwaitSight(world, phone, name);
    world.Wait(0.6);
    const auto shots = ProgramPath("../shots/table");
    std::filesystem::create_directories(shots);
    phone.Shot(shots / (name + ".png"));
  }
};

TEST_F(TableSights, FromTheWaitingPanelsToTheResult) {
  phones = LogInGuests(world, 2);
  Phone &ann = *phones[0], &bob = *phones[1];
  OpenPrivateTable(world, ann, 3, "Classic");
  Keep(ann, "PrivateTablePanel");
  OpenTeamTable(world, bob, "Classic");
  Keep(bob, "TeamTablePanel");
  Go(ann, {"BackButton", "Yes"});
  Go(bob, {"BackGame"});

  TakeSeats(world, phones, TableKind::OneOnOne, "Quick", [&] { Keep(ann, "SearchingPlayer"); });
  AwaitRoller(world, phones);
  world.Wait(20);
  Keep(ann, "PlayerTimerImage");
  Go(ann, {"ChatButton"});
  ann.Type("Message", "Good luck, Bob!");
  Go(ann, {"ButtonSendMessage", "ChatButton"});
  Keep(ann, "ChatPopup");
  Go(ann, {"ButtonCloseChat"});
  EXPECT_FALSE(ann.Sees("ChatEmojiPopup"));

  Keep(ann, "RedBall_0");
  world.SetStep(0.7);
  PlayToResult(world, phones, "Quick");
  for (Phone* phone : phones) Keep(*phone, Gain(*phone) > 0 ? "WinPopup" : "LosePopup");
}

}  // namespace

}  // namespace tavlora::testing
