/*
 * Checks who sits where and in which colour as each phone sees it, with its own player at seat 0
 * and the others following round one circle. Teams come from player properties, which may arrive
 * late.
 */
#include "peermatch/table/seating.h"

#include <gmock/gmock.h>

namespace tavlora::peer {
namespace {

using Four = std::array<int, 4>;

std::vector<net::PlayerInfo> Players(const std::vector<int>& actors) {
  std::vector<net::PlayerInfo> players;
  for (const int actor : actors) players.push_back({.actor = actor});
  return players;
}

net::PlayerInfo Member(int actor, const char* team, const char* creator) {
  return {.actor = actor, .properties = {{"team_name", team}, {"team_creator", creator}}};
}

TEST(Seating, EveryPhoneWalksOneCircleFromItsOwnPlayer) {
  struct Case {
    std::vector<int> actors;
    int me;
    // Both are listed by seat, with 0 for an empty one. Two players sit opposite, at 0 and 2.
    // Among actors 2, 5, 6 and 9, the last sees itself first, in colour 3, then 2, 5 and 6.
    Four seats, colors;
  };
  for (const auto& [actors, me, seats, colors] : std::vector<Case>{
           {{1, 2}, 1, {1, 0, 2, 0}, {0, 2, 1, 3}},
           {{1, 2}, 2, {2, 0, 1, 0}, {1, 3, 0, 2}},
           {{1, 2, 3}, 1, {1, 2, 3, 0}, {0, 1, 2, 3}},
           {{1, 2, 3}, 2, {2, 3, 0, 1}, {1, 2, 3, 0}},
           {{1, 2, 3}, 3, {3, 0, 1, 2}, {2, 3, 0, 1}},
           {{1, 2, 3, 4}, 2, {2, 3, 4, 1}, {1, 2, 3, 0}},
           // Others came and went while the table filled.
           {{2, 5, 6, 9}, 9, {9, 2, 5, 6}, {3, 0, 1, 2}},
       }) {
    const Seating seating = Seating::GetPlayerListId(Players(actors), me, false);
    EXPECT_EQ(seating.PlayerList, seats);
    EXPECT_EQ(seating.colors, colors);
    EXPECT_EQ(seating.SeatOf(kNobody), std::nullopt);
  }
}

TEST(Seating, PartnersSitOppositeWhetherOrNotTheLastOnesPropertiesHaveArrived) {
  std::vector players{Member(1, "Team_1", "0"), Member(2, "Team_2", "0"), Member(3, "Team_2", "1"),
                      Member(4, "Team_1", "1")};
  // Actors 1 and 4 are partners, as are 2 and 3, so the circle runs 1, 2, 4, 3 whoever looks.
  EXPECT_EQ(Seating::GetPlayerListId(players, 1, true).PlayerList, (Four{1, 2, 4, 3}));
  EXPECT_EQ(Seating::GetPlayerListId(players, 2, true).PlayerList, (Four{2, 4, 3, 1}));
  // With three teams known, the fourth player can belong only to the team that is one short; with
  // two missing, that no longer follows.
  players[3].properties = {};
  EXPECT_TRUE(Seating::KnowsTeams(players));
  EXPECT_EQ(Seating::GetPlayerListId(players, 1, true).PlayerList, (Four{1, 2, 4, 3}));
  players[2].properties = {};
  EXPECT_FALSE(Seating::KnowsTeams(players));
}

}  // namespace
}  // namespace tavlora::peer
