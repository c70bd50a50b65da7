#include "frontend/tables/bet_stepper.h"

#include "support/engine_test.h"

namespace tavlora::testing {
namespace {

// The bet list comes from the server and may change between a tap and its handling, so the
// dropdown's index need not lie within it.
struct BetDropdown : EngineTest {
  BetDropdown() {
    Constants::UserBetAmount = Constants::MinimumBetAmount;
    dropdown.SetOptions({"500", "1000"});
  }

  // As a tap on an option would, in the next frame.
  void Choose(int index) {
    dropdown.SetIndex(index);
    Frame();
  }

  const Object popup = Show(R"(
      Dropdown { objectName: "BetDropDownList"; onCurrentIndexChanged: chosen() }
      Label { objectName: "TextGoldAmount" }
      SlabButton { objectName: "AddGoldAmount" }
      SlabButton { objectName: "MinusGoldAmount" })");
  BetStepper stepper{popup};
  const ui::Dropdown& dropdown = stepper.BetDropDownList;
};

TEST_F(BetDropdown, AChoiceOutsideTheListLeavesTheBetAsItWas) {
  Choose(1);
  ASSERT_EQ(stepper.amount(), 1000);
  for (const int index : {2, -1, -2}) {
    Choose(index);
    EXPECT_EQ(stepper.amount(), 1000) << index;
    EXPECT_EQ(Constants::UserBetAmount, 1000) << index;
  }
  Choose(0);
  EXPECT_EQ(stepper.amount(), 500);
}

}  // namespace
}  // namespace tavlora::testing
