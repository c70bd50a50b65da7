/*
 * Plays complete offline games on a phone, once for each pairing of a mode with a seating, and
 * then reads the result popup. LocalGame sends its commands to the phone through a callback and
 * carries the game to its end. What the popup says is then compared with the phone's own last
 * board, by team or by rank, before the lobby button leads back to the menu.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/local_game.h"
#include "support/offline_phone.h"

namespace tavlora::testing {
namespace {

using Seating = std::pair<int, bool>;

class WholeLocalGame : public ::testing::TestWithParam<std::tuple<std::string, Seating>> {};

TEST_P(WholeLocalGame, AgreesWithTheRulesRollByRoll) {
  const auto& [mode, seating] = GetParam();
  const auto [players, teams] = seating;
  OfflinePhone phone;
  // The callback holds a reference to the phone, so the phone has to be declared first and outlive
  // the game.
  LocalGame game([&](const std::string& command) { return phone.Do(command); },
                 {mode, players, teams}, /*seed=*/players);
  game.PlayToTheEnd();
  phone.Wait(1);
  const drive::BoardAnswer end = phone.Board();
  EXPECT_FALSE(end.canRoll);
  if (teams) {
    // The last board's turn still names a seat of the winning side: seats 0 and 2 are Team A,
    // seats 1 and 3 Team B.
    EXPECT_EQ(phone.Text("WinnerTeamName"), end.turn % 2 == 0 ? "Team A wins!" : "Team B wins!");
  } else {
    // Every seat, ranked, the one still racing last.
    std::vector<std::string> names, rows;
    std::string racing;
    for (int seat = 0; seat < rules::kSeats; ++seat) {
      // Games of two or three leave seats empty, and those get no row.
      if (!end.seats[seat].playing) continue;
      names.push_back(phone.Text("gamePlayers_" + std::to_string(seat) + "/TxtName"));
      if (!end.seats[seat].finished) racing = names.back();
    }
    for (std::size_t row = 0; row < names.size(); ++row) {
      rows.push_back(phone.Text("WinPopup/WinnerPlayersName_" + std::to_string(row)));
      EXPECT_EQ(phone.Text("WinPopup/Rank_" + std::to_string(row)), std::to_string(row + 1));
    }
    EXPECT_EQ(rows.back(), racing);
    // Rows were read for as many names as there are players, so a name shown twice would push
    // another out and fail here.
    EXPECT_THAT(rows, ::testing::UnorderedElementsAreArray(names));
    EXPECT_EQ(phone.Text("WinPopup/Headline"),
              phone.Text("WinPopup/WinnerPlayersName_0") + " wins!");
  }
  phone.Tap("Button_Lobby");
  EXPECT_EQ(phone.Scene(), "Menu");
}

// Three modes times four seatings make twelve games, with names such as Quick3 or ClassicTeams.
INSTANTIATE_TEST_SUITE_P(Every, WholeLocalGame,
                         ::testing::Combine(::testing::Values("Classic", "Quick", "Master"),
                                            ::testing::Values(Seating{2, false}, Seating{3, false},
                                                              Seating{4, false}, Seating{4, true})),
                         [](const auto& info) {
                           const Seating seating = std::get<1>(info.param);
                           return std::get<0>(info.param) +
                                  (seating.second ? "Teams" : std::to_string(seating.first));
                         });

}  // namespace
}  // namespace tavlora::testing
