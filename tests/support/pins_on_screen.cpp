#include "support/pins_on_screen.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <string_view>

namespace tavlora::testing {
namespace {

// In cells from the middle of the board, to the right and downwards.
using Place = std::complex<double>;

constexpr double kCells = 15;
constexpr Place kClockwise(0, 1);
// A pin stands with its foot on the cell.
constexpr Place kFoot(0, 0.24);

// Seat 0's way from index 0 to its last home-column cell; a capital is a step round a corner.
Place CellOfSeat0(rules::PathIndex index) {
  constexpr std::string_view kSteps = "uuuuuUllllluurrrrrRuuuuurrdddddDrrrrrddlllllLdddddluuuuu";
  Place place(-1, 7);
  for (const char step : kSteps.substr(0, index)) {
    const Place way = std::pow(kClockwise, std::string_view("rdlu").find(std::tolower(step)));
    place += std::isupper(step) ? way - way * kClockwise : way;
  }
  return place;
}

bool IsAt(Place place, rules::Seat seat, rules::PathIndex index) {
  const Place seen_by_seat_0 = (place + kFoot) / std::pow(kClockwise, seat);
  if (index == rules::kYard) return std::abs(seen_by_seat_0 - Place(-4.5, 4.5)) < 1.5;
  if (index == rules::kHome) return std::abs(seen_by_seat_0 - Place(0, 1)) < 0.8;
  // A stack of pins spreads over its cell and a little beyond.
  return std::abs(seen_by_seat_0 - CellOfSeat0(index)) < 0.5;
}

Place CentreOf(const drive::SeenObject& object) {
  const auto [x, y, width, height] = object.rect;
  return {x + width / 2.0, y + height / 2.0};
}

bool Covers(const drive::SeenObject& object, Place point) {
  const auto [x, y, width, height] = object.rect;
  return point.real() > x && point.real() < x + width && point.imag() > y &&
         point.imag() < y + height;
}

bool IsPin(const drive::SeenObject& object) { return object.name.starts_with("Pin_"); }

}  // namespace

bool ShowsPinsOf(const drive::ScreenAnswer& screen, const rules::Board& board) {
  const auto frame = std::ranges::find(screen.objects, "Board", &drive::SeenObject::name);
  if (frame == screen.objects.end()) return false;
  rules::Seat seat = 0;
  int in_place = 0;
  for (const drive::SeenObject& object : screen.objects) {
    if (object.name.starts_with("GameObject_PinContainer_")) seat = object.name.back() - '0';
    if (!IsPin(object)) continue;
    const Place place = (CentreOf(object) - CentreOf(*frame)) * kCells / double(frame->rect[2]);
    if (!IsAt(place, seat, board[{seat, object.name.back() - '1'}])) return false;
    ++in_place;
  }
  return in_place ==
         rules::kPinsPerSeat * std::ranges::count(board.seats, true, &rules::SeatState::playing);
}

bool PinsStandClear(const drive::ScreenAnswer& screen) {
  std::vector<const drive::SeenObject*> pins;
  for (const drive::SeenObject& object : screen.objects) {
    if (IsPin(object)) pins.push_back(&object);
  }
  return std::ranges::none_of(pins, [&](const drive::SeenObject* pin) {
    return std::ranges::any_of(pins, [&](const drive::SeenObject* other) {
      return other != pin && Covers(*other, CentreOf(*pin));
    });
  });
}

}  // namespace tavlora::testing
