#pragma once

#include <compare>

namespace tavlora::rules {

inline constexpr int kSeats = 4;
inline constexpr int kPinsPerSeat = 4;
inline constexpr int kSix = 6;

// Seats are numbered clockwise from 0 to 3; so are a seat's pins.
using Seat = int;
using PinNumber = int;

// How far a pin has come. It means the same for every seat: -1 is the yard, 0 to 51 the ring,
// 52 to 56 the seat's home column and 57 home.
using PathIndex = int;
inline constexpr PathIndex kYard = -1;
inline constexpr PathIndex kStart = 1;
inline constexpr PathIndex kLastRingIndex = 51;
inline constexpr PathIndex kHome = 57;
// From here one roll can take a pin into its home column.
inline constexpr PathIndex kHomeStretch = kLastRingIndex + 1 - kSix;

inline constexpr int kRingLength = kLastRingIndex + 1;
inline constexpr int kSeatDistance = kRingLength / kSeats;
inline constexpr int kLaneLength = kHome - kLastRingIndex;  // The home column and home itself.
inline constexpr int kSquares = kRingLength + kSeats * kLaneLength;

// A place on the board, the same whoever stands on it: pins meet on squares, never by path index.
struct Square {
  int id = 0;
  friend constexpr auto operator<=>(Square, Square) = default;
};

constexpr bool IsSeat(int seat) { return seat >= 0 && seat < kSeats; }
constexpr bool IsPinNumber(int pin) { return pin >= 0 && pin < kPinsPerSeat; }
constexpr bool IsPathIndex(int index) { return index >= kYard && index <= kHome; }
constexpr bool IsDieNumber(int die) { return die >= 1 && die <= kSix; }
constexpr bool IsOnRing(PathIndex index) { return index > kYard && index <= kLastRingIndex; }
constexpr bool IsUnderWay(PathIndex index) { return index > kYard && index < kHome; }

constexpr Seat Partner(Seat seat) { return (seat + 2) % kSeats; }

// The yard is no square, so `index` must not be kYard.
constexpr Square SquareAt(Seat seat, PathIndex index) {
  return {IsOnRing(index) ? (kSeatDistance * seat + index) % kRingLength
                          : kLaneLength * seat + index};
}

// The four start cells and the four stars.
constexpr bool IsSafe(PathIndex index) {
  constexpr int kStar = 9;
  return IsOnRing(index) && (index % kSeatDistance == kStart || index % kSeatDistance == kStar);
}

}  // namespace tavlora::rules
