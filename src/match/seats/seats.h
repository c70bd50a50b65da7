#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "match/seats/player_controller.h"

namespace tavlora {

// The seats by their entries in the searching panel, and the entries by seat, as the order is its
// own inverse. Seats 0 and 2 come first: they are all that two players need.
inline constexpr std::array<rules::Seat, rules::kSeats> kSearchingOrder{0, 2, 1, 3};

// The seats in that order, then clockwise every other seat that `also` lets in.
std::vector<rules::Seat> ThenTheRest(std::vector<rules::Seat> order,
                                     const std::function<bool(rules::Seat)>& also);

// The four seats. A seat index is a corner of this phone's screen, clockwise from the bottom left;
// a position is the number that the match gives a seat. Only in a local game are they the same.
class Seats {
 public:
  using Positions = std::vector<ModelSocialProfile::PositionModel>;

  Seats(const Object& canvas, GameBoard& board);

  // The first seat that matches, or null. Nobody has the empty user id.
  PlayerController* GetPlayer(int pos) const;
  PlayerController* GetPlayer(std::string_view UserId) const;

  // Entry i of a list of positions is meant for seat index i.
  void SetPlayerPositions(const Positions& positions) const;
  void SetColor(const Positions& positions) const;

  void SetPlayerData(const std::vector<ModelSocialProfile::Playerdata>& players) const;
  void SetPlayerDataForOfflineMode(
      const std::vector<ModelSocialProfile::PlayerdataOffline>& players) const;
  void SearchingPlayerAnimationSetup() const;

  // By seat index.
  std::array<Ref<PlayerController>, rules::kSeats> gamePlayers;
  // Made when first shown.
  const Object SearchingPlayer;
};

}  // namespace tavlora
