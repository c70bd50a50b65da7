/*
 * Spreads pins that share a square over a table of slots, chosen by how many there are.
 * GroupBySquare collects either the pins on the path or those at home, and LayOut scales and
 * shifts each group. Shifts are measured from the spot that Settle recorded, so laying out twice
 * gives the same picture as once. A pin therefore has to be settled on its square before it is
 * laid out.
 */
#include "board/stacking.h"

#include <map>

#include "board/board_layout.h"

namespace tavlora::stacking {
namespace {

// Screen units in one step of the tables. On a cell, a third of it: nine pins fill the cell, and
// no pin of a smaller stack stands on another's middle.
constexpr double kCellStep = board_layout::kCell / 3;
// A lone pin at home, with dx -1.6, stands 1.6 * 8 = 12.8 units from its recorded spot.
constexpr double kWinBoxStep = 8;

// An offset in steps, not units; LayOut multiplies it by the step of the cell or win box.
struct Slot {
  double dx;
  double dz;
};

// There must be as many slots as the place in the table says, since LayOut reads one for each pin.
struct Layout {
  double scale;
  std::vector<Slot> slots;
};

// By the number of pins, from one up.
const std::vector<Layout> kCellLayouts = {
    {1, {{0, 0}}},
    {0.6, {{-1, 0}, {1, 0}}},
    {0.6, {{-1, 0}, {1, 0}, {0, 1}}},
    {0.6, {{-1, 0}, {1, 0}, {0, 1}, {0, -1}}},
    {0.6, {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}},
    {0.5, {{-1, -1}, {1, -1}, {0, -1}, {-1, 1}, {1, 1}, {0, 1}}},
    {0.4, {{-1, -1}, {1, -1}, {0, -1}, {0, 0}, {-1, 1}, {1, 1}, {0, 1}}},
    {0.4, {{-1, -1}, {1, -1}, {0, -1}, {-1, 1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}}},
    {0.4, {{-1, -1}, {1, -1}, {0, -1}, {-1, 1}, {0, 0}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}}},
};

// For seat 0; the other seats' are turned.
const std::vector<Layout> kWinBoxLayouts = {
    {1, {{-1.6, 0}}},
    {0.8, {{0, 0}, {-3, 0}}},
    {0.65, {{0.6, 0}, {-3.8, 0}, {-1.6, 0}}},
    {0.65, {{0.6, -0.5}, {-3.8, -0.5}, {-1.6, 2}, {-1.6, -0.5}}},
};

using Group = std::vector<PinHandeller*>;

// One turn makes (dx, dz) into (dz, -dx): (-1.6, 0) becomes (0, 1.6), then (1.6, 0), then (0,
// -1.6). The count must not be negative, or the recursion would not reach zero.
Slot Turned(Slot slot, int quarter_turns) {
  return quarter_turns == 0 ? slot : Turned({slot.dz, -slot.dx}, quarter_turns - 1);
}

void LayOut(const Group& group, const std::vector<Layout>& layouts, double step, double height,
            int turns) {
  // A group larger than the table, such as ten pins on a cell, keeps the places and sizes it has.
  // An empty group must not be passed, because the next line subtracts one from its size.
  if (group.size() > layouts.size()) return;
  const Layout& layout = layouts[group.size() - 1];
  for (std::size_t place = 0; place < group.size(); ++place) {
    const PinHandeller& pin = *group[place];
    const Slot slot = Turned(layout.slots[place], turns);
    pin.object().SetScale(layout.scale);
    pin.object().SetLocalPosition({pin.CorrespondingPositionX + slot.dx * step, height,
                                   pin.CorrespondingPositionZ + slot.dz * step});
  }
}

// Seats count their paths separately, so pins are grouped by the square their index leads to, not
// by the index.
std::map<rules::Square, Group> GroupBySquare(const BoardPins& pins, bool finished) {
  std::map<rules::Square, Group> groups;
  for (const auto& pin : pins.GameBoardPins()) {
    // Captured pins count as in the yard while they walk back, so a layout in the meantime does
    // not pull them off their way.
    if (pin->CurrentBoardIndex == rules::kYard || pin->PinWinStatus() != finished) continue;
    groups[rules::SquareAt(pin->id().seat, pin->CurrentBoardIndex)].push_back(pin.get());
  }
  return groups;
}

}  // namespace

void ResizeAllPins(const BoardPins& pins) {
  // Lone pins are groups too: the first layout gives them back full size and the middle of the
  // cell.
  for (const auto& [square, group] : GroupBySquare(pins, /*finished=*/false)) {
    LayOut(group, kCellLayouts, kCellStep, kBoardHeight, 0);
  }
}

void ResizeAllWinPins(const BoardPins& pins) {
  for (const auto& [square, group] : GroupBySquare(pins, /*finished=*/true)) {
    // The seat number is the number of quarter turns, which fits the slots of seat 0 to the other
    // win boxes.
    LayOut(group, kWinBoxLayouts, kWinBoxStep, kWinBoxHeight, group.front()->id().seat);
  }
}

}  // namespace tavlora::stacking
