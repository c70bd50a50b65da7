#include "server/referee/roster.h"

#include <algorithm>
#include <array>

namespace tavlora::server::referee {

void Roster::ForgetLeavers() {
  std::erase_if(players_, [](const Player& player) { return player.standing == Standing::Out; });
}

Player* Roster::Find(int actor) {
  const auto found = std::ranges::find(players_, actor, &Player::actor);
  return found == players_.end() || found->standing == Standing::Out ? nullptr : &*found;
}

Player& Roster::At(rules::Seat position) {
  return *std::ranges::find_if(players_, [position](const Player& player) {
    return player.standing != Standing::Arriving && player.position == position;
  });
}

Roster::Selection Roster::With(Standing standing) {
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
  constexpr std::array<rules::Seat, rules::kSeats> kOrder{0, 2, 1, 3};
  const Selection seated = With(Standing::Seated);
  std::size_t next = 0;
  std::size_t next_of_other_team = 2;
  for (Player& player : seated) {
    const bool other_team =
        teams && player.details->share_code != seated.front().get().details->share_code;
    player.position = kOrder.at(other_team ? next_of_other_team++ : next++);
  }
}

}  // namespace tavlora::server::referee
