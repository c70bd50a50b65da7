#pragma once

#include <chrono>

// How long a table waits for each thing. It waits for nothing without end.
namespace tavlora::server::referee {

// From entering the room to the game scene's first word.
inline constexpr std::chrono::seconds kArrivalTime{30};
// After this, a random table tells its players that it has found nobody.
inline constexpr std::chrono::seconds kSearchTime{60};
// For the host's start, once a private table is full.
inline constexpr std::chrono::seconds kHostStartTime{5};
inline constexpr std::chrono::minutes kGatheringTime{15};

inline constexpr std::chrono::seconds kTurnTime{30};
// For the mover's word that the move has been shown. The longest move takes about three seconds.
inline constexpr std::chrono::seconds kReportTime{5};

inline constexpr std::chrono::seconds kTreasuryTime{10};
// How long the result is kept for a player who was away.
inline constexpr std::chrono::minutes kResultTime{3};

// The missed turns and trips to the background that put a player out.
inline constexpr int kAbsencesToBeOut = 6;

}  // namespace tavlora::server::referee
