/*
 * Tests how pins move: the timing and sound of their hops, captures, stacks that share a cell, and
 * which taps count. Positions are path indices seen from the pin's own seat, with -1 for the yard,
 * 1 for the start and 57 for home. Each seat's path begins 13 cells after the one before, so index
 * 14 of seat 0, 1 of seat 1 and 40 of seat 2 are the same cell. The board's state changes as soon
 * as a move is chosen, while the pin is still walking, so tests that look at the pins on screen
 * wait with SecondsToRest first.
 */
#include "board/local_table.h"
#include "support/pins_on_screen.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;

class Walk : public LocalTable {
 protected:
  double SecondsToRest() {
    return SecondsUntil([] { return board().AtRest(); });
  }

  static double Distance(Vec3 a, Vec3 b) {
    const Vec3 offset = a - b;
    return std::hypot(offset.x, offset.z);
  }

  // The spot has to be lit as well as occupied, and the pin must be on its own spot.
  static bool IsOnYardSpot(rules::PinId id) {
    const PinHandeller& pin = board().Pins()[id];
    return Distance(pin.object().Position(), pin.PinHomePosition.Position()) < 0.01 &&
           pin.BaseBoard.IsActive();
  }
};

TEST_F(Walk, APinHopsCellByCellWithItsSounds) {
  Open("Classic", 2);
  Put(0, {6, -1, -1, -1});
  // Drops what opening the scene has recorded, as the list below must match exactly.
  DeviceUse();
  Roll(3);
  // Three hops of 0.2 s and 0.1 s at the end make 0.7 s.
  EXPECT_NEAR(SecondsToRest(), 3 * (0.1 + 0.1) + 0.1, 0.05);
  EXPECT_THAT(DeviceUse(), ElementsAre("sound DiceRoll", "sound PinMove", "sound PinMove",
                                       "sound PinMove", "sound StopPoint"));
}

TEST_F(Walk, OnlyAMarkedPinAnswersATapAndLeavesTheYardAtOnce) {
  Open("Classic", 2);
  // Nothing has been rolled yet, so no pin is marked.
  TapPin(0, 2);
  Roll(6);
  // Seat 0 is on turn, so a pin of seat 2 must not answer.
  TapPin(2, 1);
  EXPECT_TRUE(rules::GetStatusOfPinsUnderContainer(board().State().seats[0]) &&
              rules::GetStatusOfPinsUnderContainer(board().State().seats[2]));
  TapPin(0, 2);
  // The six is already spent on pin 2, so this tap must do nothing.
  TapPin(0, 1);
  // No frame is waited for here: the state must change with the tap.
  EXPECT_EQ(PinsOf(0), (Pins{-1, -1, 1, -1}));
  EXPECT_FALSE(Sees("GameObject_BoardContainerCells_0/YardSpot_3/BaseBoard"));
}

TEST_F(Walk, APairHopsInTurnAndBothPinsReachHome) {
  Open("Master", 3);
  // Pins 0 and 2 stand together on 55, and a pair shares the number: a 4 takes both 2 cells on, to
  // 57.
  Put(0, {55, 57, 55, 57}, /*captured=*/true);
  Roll(4);
  TapPin(0, 2);
  // The pins hop one after the other, 0.3 s each, and 0.1 s follows: 0.7 s.
  EXPECT_NEAR(SecondsToRest(), 2 * (2 * 0.1 + 0.1) + 0.1, 0.05);
  EXPECT_EQ(PinsOf(0), (Pins{57, 57, 57, 57}));
  EXPECT_NEAR(SecondsUntil([] { return !Sees("WinPartical"); }), 1.5, 0.05);
  EXPECT_EQ(NextToRoll(), 1);
}

TEST_F(Walk, ACapturedPinIsOffItsCellWhileItStillWalksBack) {
  Open("Master", 2);
  Put(0, {22, 22, -1, -1});
  // Seat 2's index 50 is seat 0's 24, which a pin on 22 reaches with a 2.
  Put(2, {50, -1, -1, -1});
  Roll(2);
  TapPin(0, 0);
  // The capture earns seat 0 another roll, which is possible before the victim is back.
  EXPECT_EQ(NextToRoll(), 0);
  Roll(2);
  // If the victim were already back, the check below would prove nothing.
  ASSERT_FALSE(board().AtRest());
  // Were the victim still counted there, two pins would bar the cell.
  EXPECT_TRUE(board().IsMarked({0, 1}));
  TapPin(0, 1);
  SecondsToRest();
  EXPECT_EQ(PinsOf(0), (Pins{24, 24, -1, -1}));
  EXPECT_TRUE(IsOnYardSpot({2, 0}));
  EXPECT_THAT(DeviceUse(), ::testing::Contains("sound BiteSound").Times(1));
}

TEST_F(Walk, SettingTheBoardEndsAMoveUnreported) {
  Open("Classic", 2);
  Put(0, {5, -1, -1, -1});
  Roll(5);
  // The five hops take about 1 s, so the pin is still on its way when the board is set.
  Do("wait 0.3");
  Put(0, {-1, -1, -1, 30});
  EXPECT_TRUE(board().AtRest());
  // Long enough for anything left of the old move to show up.
  Do("wait 3");
  EXPECT_EQ(PinsOf(0), (Pins{-1, -1, -1, 30}));
  EXPECT_TRUE(IsOnYardSpot({0, 0}));
  // The abandoned move must not have passed the turn either.
  EXPECT_EQ(board().SeatOnTurn(), 0);
  EXPECT_FALSE(board().IsMarked({0, 3}));
}

TEST_F(Walk, EachPinOfAStackCanBeTapped) {
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    Open("Classic", 4);
    Put(0, {14, 14, 14, 14});
    // These four and seat 2's pin stand on the same cell as seat 0's, nine pins in all, which is
    // why the scale drops to 0.4.
    Put(1, {1, 1, 1, 1});
    Put(2, {40, -1, -1, -1});
    EXPECT_DOUBLE_EQ(Pin(2, 0).Scale(), 0.4);
    Roll(6);
    TapPin(0, pin);
    SecondsToRest();
    EXPECT_EQ(PinsOf(0)[pin], 20);
    EXPECT_EQ(Pin(0, pin).Scale(), 1);
  }
}

TEST_F(Walk, EachPinOfAMarkedStackStandsClearAndAnswersItsOwnTap) {
  struct Stack {
    Pins pins;
    int die;
  };
  for (const auto& [pins, die] : {Stack{{5, 5, -1, -1}, 3}, Stack{{5, 5, 5, -1}, 2},
                                  Stack{{9, 9, 9, 9}, 4}, Stack{{9, 9, 9, 9}, 6}}) {
    for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
      // A yard pin has no move with these numbers; the stack with the six leaves none in the yard.
      if (pins[pin] == rules::kYard) continue;
      SCOPED_TRACE(::testing::Message() << "pin " << pin << " of " << pins[0] << ", die " << die);
      // A fresh game for each pin, because the tap uses up the roll.
      Open("Classic", 2);
      Put(0, pins);
      Roll(die);
      ASSERT_TRUE(board().IsMarked({0, pin}));
      // Checked before the tap, while the marked pins are still spread out.
      EXPECT_TRUE(PinsStandClear(*json::Read<drive::ScreenAnswer>(Do("screen"))));
      TapPin(0, pin);
      SecondsToRest();
      Pins moved = pins;
      moved[pin] += die;
      EXPECT_EQ(PinsOf(0), moved);
    }
  }
}

TEST_F(Walk, APinLeftBehindGrowsBackOnItsSpot) {
  Open("Classic", 2);
  Put(0, {5, 5, -1, -1});
  // Two pins on a cell stand 2 * 34 / 3 = 22.67 apart.
  EXPECT_NEAR(Distance(Pin(0, 0).Position(), Pin(0, 1).Position()), 2 * 34.0 / 3, 0.01);
  Roll(1);
  TapPin(0, 0);
  SecondsToRest();
  EXPECT_EQ(Pin(0, 1).Scale(), 1);
  // The pin that stays must return to the middle of cell 5, not keep its place in the pair.
  EXPECT_NEAR(Distance(Pin(0, 1).Position(), board().Pins().Container(0).PinPath[5]), 0, 0.01);
}

TEST_F(Walk, TheLockExplainsItselfUntilTheSeatCaptures) {
  const auto lock_opens_popup = [&] {
    Do("wait 0.1");
    Do("tap GameObject_BoardContainerCells_0/CellHome");
    const bool opened = Sees("PopupOpenkill1enter");
    // Closed again so that the popup does not cover what is tapped next.
    if (opened) Do("tap ButtonCloseKill1Enter");
    return opened;
  };
  Open("Classic", 2);
  EXPECT_FALSE(lock_opens_popup());
  Open("Quick", 2);
  Put(0, {3, -1, -1, -1});
  // Seat 2's 30 is seat 0's 4, so the 1 rolled below captures this pin.
  Put(2, {30, -1, -1, -1});
  EXPECT_TRUE(lock_opens_popup());
  Roll(1);
  NextToRoll();
  EXPECT_FALSE(lock_opens_popup());
  EXPECT_EQ(Screen::Topmost("GameObject_BoardContainerCells_0/CellHome").Material(),
            "RedCell (Instance)");
  // Seat 2 has captured nothing, so its own lock stays.
  EXPECT_EQ(Screen::Topmost("GameObject_BoardContainerCells_2/CellHome").Material(),
            "Yellow_Block (Instance)");
}

TEST_F(Walk, ATapOnAPinBesideTheLockIsNotForTheLock) {
  Open("Quick", 2);
  // All four stand on the start cell, and no roll has marked them, so the taps have no move to
  // make.
  Put(0, {1, 1, 1, 1});
  Do("wait 0.1");
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    TapPin(0, pin);
    Do("wait 0.1");
  }
  EXPECT_FALSE(Sees("PopupOpenkill1enter"));
}

}  // namespace
}  // namespace tavlora::testing
