/*
 * Keeps the bookings of teams in one list, in which a user has at most one entry. Open starts a
 * pair under a new code, and Join copies the partner's code, room, variant and bet. RoomFor brings
 * two pairs together by looking for a room with one pair in it. Prune drops the bookings that are
 * no longer used.
 */
#include "server/backend/team_bookings.h"

#include <algorithm>
#include <map>
#include <set>

#include "server/backend/refusal.h"
#include "server/backend/secrets.h"

namespace tavlora::server::backend {
namespace {

constexpr std::chrono::seconds kTimeToArrive{20};
constexpr char kDigits[] = "0123456789";

}  // namespace

void TeamBookings::Prune(const std::vector<Table>& tables, Time now) {
  std::map<std::string_view, const Table*> by_name;
  for (const Table& table : tables) by_name[table.name] = &table;
  std::erase_if(bookings_, [&](const Booking& booking) {
    // A room that has no table yet gives null here, which counts as not seated.
    const Table* table = by_name[booking.room];
    // A booking made at 100 s is kept until 120 s even if the user is not seated; after that only
    // a seat keeps it.
    return now - booking.time >= kTimeToArrive && !(table && table->Seats(booking.user));
  });
}

Booking TeamBookings::Open(const UserId& user, const std::string& variant, Gold bet,
                           const std::vector<Table>& tables, Time now) {
  // Before RoomFor, or the user's own old booking could pass for a pair that waits for opponents.
  Cancel(user);
  bookings_.push_back({user, UnusedCode(), RoomFor(variant, bet, tables), variant, bet, now});
  return bookings_.back();
}

Booking TeamBookings::Join(const UserId& user, Gold gold, const std::string& share_code, Time now) {
  // Leaving out the user's own booking means that nobody can be their own partner, and that a
  // member who joins the same pair again is not refused as a third.
  const auto is_partner = [&](const Booking& booking) {
    return booking.share_code == share_code && booking.user != user;
  };
  const auto partner = std::ranges::find_if(bookings_, is_partner);
  Require(partner != bookings_.end(), "Invalid code");
  Require(std::ranges::count_if(bookings_, is_partner) == 1, "This team is already complete");
  Require(gold >= partner->bet, "Please Buy Gold");
  // Copied before Cancel, which erases from the list and so invalidates partner.
  const Booking booking{user, share_code, partner->room, partner->variant, partner->bet, now};
  Cancel(user);
  bookings_.push_back(booking);
  return booking;
}

std::string TeamBookings::ShareCode(const UserId& user, const std::string& room) const {
  const auto booking = std::ranges::find(bookings_, user, &Booking::user);
  return booking != bookings_.end() && booking->room == room ? booking->share_code : "";
}

// Picks a room with the same variant and bet where exactly one pair is booked. With codes A, A in
// one room and B, C in another, the first has one pair and is chosen, and the second is full.
std::string TeamBookings::RoomFor(const std::string& variant, Gold bet,
                                  const std::vector<Table>& tables) const {
  std::map<std::string_view, std::set<std::string_view>> pairs_by_room;
  for (const Booking& booking : bookings_) {
    if (booking.variant != variant || booking.bet != bet) continue;
    pairs_by_room[booking.room].insert(booking.share_code);
  }
  for (const Table& table : tables) {
    // Only a table that exists and is not open rules its room out; a room without a table stays in
    // the choice.
    if (!table.open) pairs_by_room.erase(table.name);
  }
  for (const auto& [room, pairs] : pairs_by_room) {
    if (pairs.size() == 1) return std::string(room);
  }
  return "team_" + RandomText(16, kDigits);
}

// Draws again while a current booking has the code; codes of bookings that are gone may return.
std::string TeamBookings::UnusedCode() const {
  std::string code;
  do code = RandomText(7, kDigits);
  while (std::ranges::count(bookings_, code, &Booking::share_code) > 0);
  return code;
}

void TeamBookings::Cancel(const UserId& user) {
  std::erase_if(bookings_, [&](const Booking& booking) { return booking.user == user; });
}

}  // namespace tavlora::server::backend
