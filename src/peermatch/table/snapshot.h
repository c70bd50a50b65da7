#pragma once

// The whole match in one event, which the host sends to a player who has come back. It has no room
// for the counts of sixes and misses, so every phone forgets those when a snapshot goes through.

#include <optional>

#include "core/records/peer_events.h"
#include "peermatch/table/progress.h"
#include "peermatch/table/seating.h"
#include "platform/net/frames/event.h"

namespace tavlora::peer {

ModelJson::PlayerGameProperties DescribeSeat(const Progress& progress, const Seating& seating,
                                             rules::Seat seat);

net::TextMap WriteSnapshot(const Progress& progress, const Seating& seating, rules::Seat addressee);

// Nothing unless all of it can be read and tells of a match that this table could have played.
std::optional<Progress> ReadSnapshot(const net::TextMap& snapshot, const Seating& seating,
                                     rules::Variant variant);

// A flag as the text maps spell it.
inline const char* FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace tavlora::peer
