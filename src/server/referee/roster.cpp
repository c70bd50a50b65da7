/*
 * Keeps a table's players in one vector and finds them by actor, position or standing. The
 * pointers and references handed out lead into that vector, so Add and ForgetLeavers can
 * invalidate them. Positions mean nothing until AssignPositions has run.
 */
#include "server/referee/roster.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "rules/board.h"

namespace tavlora::server::referee {

const SeatDetails& Player::Details() const {
  if (!details) throw std::logic_error("the details of user " + user + " are not known");
  return *details;
}

void Roster::ForgetLeavers() {
  std::erase_if(players_, [](const Player& player) { return player.standing == Standing::Out; });
}

Player* Roster::Find(int actor) {
  const auto found = std::ranges::find(players_, actor, &Player::actor);
  return found == players_.end() || found->standing == Standing::Out ? nullptr : &*found;
}

// A player who is out still holds a position, so a running match can name them. Arriving players
// are skipped because their position is still the default 0.
Player& Roster::At(rules::Seat position) {
  const auto found = std::ranges::find_if(players_, [position](const Player& player) {
    return player.standing != Standing::Arriving && player.position == position;
  });
  if (found == players_.end()) {
    throw std::logic_error("nobody holds position " + std::to_string(position));
  }
  return *found;
}

Roster::Selection Roster::With(Standing standing) {
  // The selection is a list of its own, so changing a player's standing while walking it drops
  // nobody.
  Selection selection(players_.begin(), players_.end());
  std::erase_if(selection, [=](const Player& player) { return player.standing != standing; });
  return selection;
}

Roster::Selection Roster::Listed() {
  Selection selection(players_.begin(), players_.end());
  std::erase_if(selection,
                [](const Player& player) { return player.standing == Standing::Arriving; });
  return selection;
}

int Roster::Count(Standing standing) const {
  return static_cast<int>(std::ranges::count(players_, standing, &Player::standing));
}

void Roster::AssignPositions(bool teams) {
  const Selection seated = With(Standing::Seated);
  const std::vector<rules::Seat> seats = rules::TableSeats(static_cast<int>(seated.size()));
  std::array<int, 2> members{};
  for (std::size_t i = 0; i < seated.size(); ++i) {
    Player& player = seated[i];
    // The first seated player's share code marks team 0, and a different code marks team 1. Codes
    // A, B, A, B give TeamSeat(0, 0), (1, 0), (0, 1) and (1, 1).
    const int team =
        teams && player.Details().share_code != seated.front().get().Details().share_code;
    player.position = teams ? rules::TeamSeat(team, members[team]++) : seats.at(i);
  }
}

}  // namespace tavlora::server::referee
