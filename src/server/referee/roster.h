#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rules/geometry.h"
#include "server/clock.h"
#include "server/referee/treasury.h"

namespace tavlora::server::referee {

enum class Standing {
  Arriving,  // In the room, without a seat yet.
  Seated,
  Out,  // Has left the room. Stays on the list of a match that has begun.
};

struct Player {
  int actor = 0;
  UserId user;
  Time arrived;
  Standing standing = Standing::Arriving;
  std::optional<SeatDetails> details;  // Known for everybody who has been seated.
  bool listening = false;              // The phone shows the game scene.
  rules::Seat position = 0;
  int absences = 0;
  bool in_background = false;

  // Throws for a player whose details are not known.
  const SeatDetails& Details() const;
};

// The players of one table, in the order of their arrival.
class Roster {
 public:
  using Selection = std::vector<std::reference_wrapper<Player>>;

  void Add(Player player) { players_.push_back(std::move(player)); }
  void ForgetLeavers();

  // Null for a stranger and for a player who is out.
  Player* Find(int actor);
  // Throws when nobody has been given that position.
  Player& At(rules::Seat position);

  Selection With(Standing standing);
  // Those who have a seat, or had one.
  Selection Listed();
  int Count(Standing standing) const;

  // In the order of their coming, and partners facing each other.
  void AssignPositions(bool teams);

 private:
  std::vector<Player> players_;
};

}  // namespace tavlora::server::referee
