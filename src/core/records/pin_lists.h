#pragma once

// Pins and moves as they travel between a phone and the referee.

#include <optional>
#include <string>
#include <vector>

#include "core/records/plugin_events.h"
#include "platform/json/decimal.h"
#include "rules/move.h"

namespace tavlora {

inline std::vector<ModelSocialProfile::PinIndex> ListPins(const rules::SeatState& seat) {
  std::vector<ModelSocialProfile::PinIndex> pins;
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    pins.push_back({pin, seat.pins[pin]});
  }
  return pins;
}

// Lists the mover's own pins only, the chosen one first.
inline ModelSocialProfile::PinSelectModel DescribeMove(const std::string& user,
                                                       const rules::Move& move) {
  std::vector<ModelSocialProfile::PinStartAndEndPositions> pins;
  for (const rules::PinNumber pin : move.pins) pins.push_back({std::to_string(pin)});
  const rules::PathIndex StartPos = move.from;
  // A pair's destination is counted straight on, even when it has to go round again.
  const int steps = static_cast<int>(move.walk.size());
  const rules::PathIndex destination = pins.size() > 1 ? StartPos + steps : move.to();
  return {.UserId = user,
          .Dice_Number = move.die,
          .IsMove = true,
          .PosFrom = std::to_string(StartPos),
          .PosTo = std::to_string(destination),
          .PinStartEndPos = std::move(pins)};
}

// Whether there is such a pin is for the rules to say.
inline std::optional<rules::PinNumber> ChosenPin(const ModelSocialProfile::PinSelectModel& move) {
  if (!move.PinStartEndPos || move.PinStartEndPos->empty()) return std::nullopt;
  return ParseDecimal(move.PinStartEndPos->front().PinIndex);
}

}  // namespace tavlora
