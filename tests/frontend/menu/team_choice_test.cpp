/*
 * Checks how a player's team is chosen from the share codes of those already in the room, and
 * which sets of teams may start.
 */
#include "frontend/menu/team_choice.h"

#include <gtest/gtest.h>

namespace tavlora {
namespace {

// One letter for each player's share code. The player at place i is in the team "t<i>".
std::vector<net::Properties> Players(std::string_view codes) {
  std::vector<net::Properties> players;
  for (const char code : codes) {
    // size() is read before the new element goes in, so the first player is in "t0".
    players.push_back(
        {{"room_name", std::string(1, code)}, {"team_name", "t" + std::to_string(players.size())}});
  }
  return players;
}

TEST(TeamChoice, FollowsThePartnerOrStartsATeam) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "Team_1"},    {"C", "t0"},      {"A", "Team_2"},   {"CA", "t0"},  {"AC", "t1"},
      {"CC", "Team_3"},  {"AA", "Team_2"}, {"AB", "Team_3"},  {"CAA", "t0"}, {"CAB", "Team_4"},
      {"CCC", "Team_4"}, {"ACB", "t1"},    {"ACC", "Team_4"}, {"AAC", "t2"}, {"AAB", "Team_4"}};
  // With others "CA" the player holding "C" joins "t0"; with "AB" nobody shares the code, and two
  // others make the new name "Team_3".
  for (const auto& [others, team] : cases) {
    EXPECT_EQ(ChooseTeamName(Players(others), "C"), team) << others;
  }
}

TEST(TeamChoice, OnlyTwoTeamsOfTwoCanStart) {
  EXPECT_TRUE(FormTwoPairs({"1", "2", "2", "1"}));
  EXPECT_FALSE(FormTwoPairs({"1", "1", "2", "3"}));
  EXPECT_FALSE(FormTwoPairs({"1", "1", "1", "1"}));
  EXPECT_FALSE(FormTwoPairs({"1", "1"}));
}

}  // namespace
}  // namespace tavlora
