#pragma once

#include <string>
#include <vector>

#include "server/backend/types.h"

namespace tavlora::server::backend {

struct Booking {
  UserId user;
  // A pair shares a code, and two pairs share a room.
  std::string share_code;
  std::string room;
  std::string variant;
  Gold bet = 0;
  Time time;
};

// Who is expected at which team table. Like the rooms themselves, bookings are not stored.
class TeamBookings {
 public:
  // Forgets those who are neither at their table nor on their way to it.
  void Prune(const std::vector<Table>& tables, Time now);

  // Starts a pair, in a room where one waits for opponents if there is such a room.
  Booking Open(const UserId& user, const std::string& variant, Gold bet,
               const std::vector<Table>& tables, Time now);
  // Completes a pair, or refuses.
  Booking Join(const UserId& user, Gold gold, const std::string& share_code, Time now);

  // Empty without a booking for that room.
  std::string ShareCode(const UserId& user, const std::string& room) const;

 private:
  std::string RoomFor(const std::string& variant, Gold bet, const std::vector<Table>& tables) const;
  std::string UnusedCode() const;
  void Cancel(const UserId& user);

  std::vector<Booking> bookings_;
};

}  // namespace tavlora::server::backend
