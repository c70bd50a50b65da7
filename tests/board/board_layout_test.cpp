#include "board/board_layout.h"
#include "board/local_table.h"

namespace tavlora::testing {
namespace {

// The scene draws the board, and the game works out by itself where pins stand on it.
class BoardLayout : public LocalTable {
 protected:
  // A quarter turn clockwise on the screen for each seat after 0.
  static Vec3 Turned(Vec3 offset, rules::Seat seat) {
    return seat == 0 ? offset : Turned({offset.z, 0, -offset.x}, seat - 1);
  }

  static void ExpectOn(Vec3 spot, Vec3 expected) {
    EXPECT_NEAR(spot.x, expected.x, 0.01);
    EXPECT_NEAR(spot.z, expected.z, 0.01);
  }
};

TEST_F(BoardLayout, EachSeatsStartAndHomeLieWhereTheyAreDrawn) {
  Open("Classic", 4);
  const Vec3 foot_drop{0, 0, board_layout::kFootDrop};
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    SCOPED_TRACE(::testing::Message() << "seat " << seat);
    const Object& quarter = board().Quarter(seat);
    const PinContainerHandller& path = board().Pins().Container(seat);
    ExpectOn(path.PinPath[rules::kStart], quarter.Find("Star").Position() + foot_drop);
    // Finished pins line up to one side of home, so its spot lies off the middle of the piece.
    const std::vector<Object> home = quarter.Find("WinBox").Children();
    ASSERT_EQ(home.size(), 1u);
    ExpectOn(path.PinPath[rules::kHome],
             home[0].Position() + Turned({13, 0, -9}, seat) + foot_drop);
    EXPECT_FALSE(path.CellAt(rules::kYard));
  }
}

}  // namespace
}  // namespace tavlora::testing
