/*
 * Animates pins over the board as routines that pause between frames and cells. The index of a pin
 * is updated ahead of its drawing, so the rest of the board sees the new standing while the pin is
 * still on its way. Walking pins are drawn above the others until Settle puts them down and
 * records the spot that stacking needs.
 */
#include "board/pin_walks.h"

#include "board/stacking.h"
#include "core/game_sound_manger.h"

namespace tavlora::walks {
namespace {

constexpr double kHopSeconds = 0.07;
constexpr double kPulsePerFrame = 0.15;
constexpr double kPauseSeconds = 0.1;
constexpr double kWalkBackSeconds = 0.02;

Vec3 Above(const Object& cell) {
  const Vec3 spot = cell.Position();
  return {spot.x, stacking::kAboveOtherPins, spot.z};
}

Routine Hop(Object pin, Vec3 target) {
  const double started = Clock::RealNow();
  // The pin grows for the first 0.035 seconds and shrinks for the rest. Each step starts from the
  // current position, not from the first one, so at half time the pin covers half of what is left.
  for (double elapsed = 0; elapsed < kHopSeconds;) {
    elapsed = Clock::RealNow() - started;
    pin.SetScale(pin.Scale() + (elapsed < kHopSeconds / 2 ? kPulsePerFrame : -kPulsePerFrame));
    pin.SetPosition(Lerp(pin.Position(), target, elapsed / kHopSeconds));
    co_await NextFrame();
  }
  // The growing and shrinking frames may differ in number, so the size is set outright at the end.
  pin.SetScale(1);
}

}  // namespace

void MovePinContainerToHome(const BoardPins& pins, const rules::Move& move) {
  pins.Container(move.seat).Place(pins[{move.seat, move.pins.front()}], move.to());
}

// The move is taken by value because the routine outlives the call that starts it; pins is a
// reference and must last until the walk ends.
Routine MovePinHomeToDestination(const BoardPins& pins, rules::Move move) {
  const PinContainerHandller& container = pins.Container(move.seat);
  // The pins may come from a shared cell, where stacking had shrunk them.
  for (const rules::PinNumber pin : move.pins) container.Pins[pin]->object().SetScale(1);
  for (const rules::PathIndex index : move.walk) {
    GameSoundManger::instance->PinMove.Play();
    const Object cell = container.CellAt(index);
    for (const rules::PinNumber pin : move.pins) container.Pins[pin]->SetIndex(index, cell);
    // Each hop is awaited before the next, so a step takes a pair at least 0.07 + 0.07 + 0.1 =
    // 0.24 seconds.
    for (const rules::PinNumber pin : move.pins) {
      co_await Hop(container.Pins[pin]->object(), Above(cell));
    }
    co_await Seconds(kPauseSeconds);
  }
  co_await Seconds(kPauseSeconds);
  for (const rules::PinNumber pin : move.pins) container.Pins[pin]->Settle();
}

// Needs at least one victim, and takes the path and starting index of the first for them all.
Routine PinBackToHomeAnimation(const BoardPins& pins, std::vector<rules::PinId> victims) {
  const PinContainerHandller& path = pins.Container(victims.front().seat);
  // Read before the loop below sets the index to the yard, or the starting cell would be lost.
  const rules::PathIndex from = pins[victims.front()].CurrentBoardIndex;
  GameSoundManger::instance->BiteSound.Play();
  for (const rules::PinId victim : victims) {
    pins[victim].SetIndex(rules::kYard, {});
    pins[victim].object().SetScale(1);
  }
  // Pins captured at index 5 go to 4 first and end at kStart. Captured on kStart itself, they skip
  // the walk and settle at once.
  for (rules::PathIndex index = from - 1; index >= rules::kStart; --index) {
    for (const rules::PinId id : victims) pins[id].object().SetPosition(Above(path.CellAt(index)));
    co_await Seconds(kWalkBackSeconds);
    // A quick six may have brought one out again.
    std::erase_if(victims, [&](auto id) { return pins[id].CurrentBoardIndex != rules::kYard; });
  }
  // Victims that left the yard during the walk are no longer in the list, so they are not settled
  // here.
  for (const rules::PinId victim : victims) pins[victim].Settle();
}

}  // namespace tavlora::walks
