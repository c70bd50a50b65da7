#pragma once

// Where the server is found, and what both ends of a connection count on.

#include <chrono>
#include <cstddef>

namespace tavlora::net {

inline constexpr unsigned short kDefaultPort = 8470;
inline constexpr char kRoomsPath[] = "/rooms";
// Carries the login token in a request, and a new one in the reply to a login.
inline constexpr char kTokenHeader[] = "X-Tavlora-Token";

inline constexpr std::size_t kLargestRequest = 32 * 1024;

// Each end gives the other up after this many beats without a byte from it. Beats are counted, not
// timed, so that an end which was itself held up does not blame the other.
inline constexpr std::chrono::milliseconds kBeat{1000};
inline constexpr int kSilentBeatsAllowed = 9;

}  // namespace tavlora::net
