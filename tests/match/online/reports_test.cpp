#include "core/records/plugin_events.h"
#include "support/table_test.h"
#include "support/wire_tap.h"

namespace tavlora::testing {
namespace {

using ::testing::HasSubstr;

// Reads what the phones tell the referee.
class Reports : public TableTest {
 protected:
  Reports() { Start(2); }

  // One turn for each number. The report of the last is left, in short.
  std::string Play(const std::vector<int>& dice) {
    world.server().Dice(dice);
    for (std::size_t turn = 0; turn < dice.size(); ++turn) PlayTurn(world, phones);
    const auto report = *json::Read<ModelSocialProfile::PinMoveDoneModel>(wire.last[7]);
    return std::to_string(report.PinIndexes->front()._PinIndex) + (report.IsMove ? " move" : "") +
           (report.IsRepeatMyTurn ? " again" : "");
  }

  WireTap wire{world.server()};
};

TEST_F(Reports, TellOfEachSelectionMoveAndCapture) {
  EXPECT_EQ(Play({6}), "1 move again");
  EXPECT_THAT(wire.last[6],
              HasSubstr(R"("PosFrom":"-1","PosTo":"1","PinStartEndPos":[{"PinIndex":"0"}])"));
  EXPECT_EQ(Play({5}), "6");
  EXPECT_EQ(phones[0]->Stored("Color"), "Green");

  // The other player brings a pin to the cell after the start; the first walks up and takes it.
  EXPECT_EQ(Play({6, 1}), "2");
  EXPECT_EQ(Play({5, 1, 5, 1, 5, 1, 5, 1, 4, 1, 3}), "33 again");
  EXPECT_THAT(wire.last[8], HasSubstr(R"("myPlayerPinIndex":"1","OpponentPinIndex":"1")"));
  EXPECT_EQ(Play({1}), "34");
  EXPECT_THAT(wire.last[6], HasSubstr(R"("IsMove":true,"IsRepeatMyTurn":true)"));

  // A third six selects no pin.
  EXPECT_EQ(Play({1, 6, 6, 6}), "-1");
}

// The one who brings a pin home and the one who watches count the same seat: the mover's.
TEST_F(Reports, EveryPhoneNotesThePinsHomeOfTheSeatThatMoved) {
  // Both bring a pin out; the first walks it five cells a turn to the last before home.
  std::vector<int> dice = {6, 5, 6, 1};
  for (int turn = 0; turn < 10; ++turn) dice.insert(dice.end(), {5, 1});
  EXPECT_EQ(Play(dice), "12");
  EXPECT_EQ(Play({1}), "57 again");
  for (Phone* phone : phones) EXPECT_EQ(phone->Stored("TeamUpPlayerPinCount"), "1");
}

}  // namespace
}  // namespace tavlora::testing
