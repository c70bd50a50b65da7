/*
 * Turns the room's player list into seats in two stages. First a circle of actor numbers is built
 * from the players' order or their team properties, and colours are tied to its places. Both
 * depend on the list alone, so phones that hold the same list agree. Then GetPlayerListId turns
 * the circle to start from the phone's own player. SeatOf, Count and NewBoard read the result, in
 * which an empty seat holds kNobody.
 */
#include "peermatch/table/seating.h"

#include <algorithm>

#include "core/constants.h"

namespace tavlora::peer {
namespace {

using Players = std::vector<net::PlayerInfo>;
using Circle = std::array<int, rules::kSeats>;

bool Share(const net::PlayerInfo& a, const net::PlayerInfo& b, const char* property) {
  return a.properties.Get(property) == b.properties.Get(property);
}

Circle PlainCircle(const Players& players) {
  const std::vector<rules::Seat> seats = rules::TableSeats(static_cast<int>(players.size()));
  Circle circle{};
  for (std::size_t i = 0; i < seats.size(); ++i) circle[seats[i]] = players[i].actor;
  return circle;
}

// Partners sit opposite, and each has the opponent who came the same way on the left. The last
// player's properties are not read, since they may reach the others after the start.
Circle TeamCircle(const Players& players) {
  const net::PlayerInfo& first = players.front();
  Players rivals(players.begin() + 1, players.end());
  // The search leaves out the last player, so when nobody before shares the first player's team
  // name it ends on that last one, the partner by elimination. With team names x, y, y for the
  // first three, the fourth is the partner.
  const auto partner = std::find_if(rivals.begin(), rivals.end() - 1, [&](const auto& other) {
    return Share(first, other, Constants::TEAM_NAME);
  });
  // Copied before the erase makes the iterator invalid. Erasing keeps the order, so a last player
  // among the rivals is rivals[1], and only rivals[0] is compared.
  const int partner_actor = partner->actor;
  rivals.erase(partner);
  if (!Share(first, rivals[0], Constants::TEAM_CREATOR)) std::swap(rivals[0], rivals[1]);
  const Circle by_team{first.actor, partner_actor, rivals[0].actor, rivals[1].actor};
  Circle circle{};
  for (int i = 0; i < rules::kSeats; ++i) circle[rules::TeamSeat(i / 2, i % 2)] = by_team[i];
  return circle;
}

// The players take the colours in the order of their arrival, and the empty seats those left over.
Circle ColorsOf(const Circle& circle, const Players& players) {
  Circle colors{};
  // With two players the arrivals take 0 and 1, and the empty seats 2 and 3.
  int spare = static_cast<int>(players.size());
  for (std::size_t place = 0; place < circle.size(); ++place) {
    const auto player = std::ranges::find(players, circle[place], &net::PlayerInfo::actor);
    colors[place] = player == players.end() ? spare++ : static_cast<int>(player - players.begin());
  }
  return colors;
}

}  // namespace

Seating Seating::GetPlayerListId(const Players& players, int me, bool teams) {
  const Circle circle = teams ? TeamCircle(players) : PlainCircle(players);
  const Circle colors = ColorsOf(circle, players);
  const auto own = static_cast<rules::Seat>(std::ranges::find(circle, me) - circle.begin());
  Seating seating{.teams = teams};
  for (rules::Seat shown = 0; shown < rules::kSeats; ++shown) {
    seating.PlayerList[shown] = circle[rules::SeatShownAt(own, shown)];
    seating.colors[shown] = colors[rules::SeatShownAt(own, shown)];
  }
  return seating;
}

bool Seating::KnowsTeams(const Players& players) {
  // The list must not be empty, as its last player is skipped by position.
  return std::all_of(players.begin(), players.end() - 1, [](const net::PlayerInfo& player) {
    return player.inactive || !player.properties.Get(Constants::TEAM_CREATOR).IsNone();
  });
}

std::optional<rules::Seat> Seating::SeatOf(int actor) const {
  const auto found = std::ranges::find(PlayerList, actor);
  // Empty seats hold kNobody too, so a search for it would find one of them.
  if (actor == kNobody || found == PlayerList.end()) return std::nullopt;
  return static_cast<rules::Seat>(found - PlayerList.begin());
}

int Seating::Count() const {
  return rules::kSeats - static_cast<int>(std::ranges::count(PlayerList, kNobody));
}

rules::Board Seating::NewBoard(rules::Variant variant) const {
  rules::Board board{.variant = variant, .teams = teams};
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    board.seats[seat].playing = IsTaken(seat);
  }
  return board;
}

}  // namespace tavlora::peer
