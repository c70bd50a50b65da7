/*
 * Checks how a table is set up: the names of the variants, which seats play for a given number of
 * players, how seats form teams, and when a seat has to wait for its partner. Seats are numbered
 * from 0 to 3 round the board, and partners sit opposite each other, as 0 and 2 do.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/rules.h"

namespace tavlora::rules {
namespace {

TEST(Variants, EachIsKnownByItsOwnNameAndNoOtherNameIsOne) {
  for (const Variant variant : kVariants) EXPECT_EQ(VariantNamed(NameOf(variant)), variant);
  // Names must match exactly: a small first letter or a space at the end is enough to be refused.
  for (const char* name : {"", "classic", "Quick ", "Ludo"}) {
    EXPECT_EQ(VariantNamed(name), std::nullopt) << name;
  }
}

TEST(Seating, TwoSitOppositeMoreGoClockwiseAndPartnersFaceEachOther) {
  EXPECT_EQ(TableSeats(2), (std::vector{0, 2}));
  EXPECT_EQ(TableSeats(3), (std::vector{0, 1, 2}));
  EXPECT_EQ(TableSeats(4), (std::vector{0, 1, 2, 3}));
  for (const int team : {0, 1}) EXPECT_EQ(TeamSeat(team, 1), Partner(TeamSeat(team, 0)));
  EXPECT_NE(TeamSeat(0, 0), TeamSeat(1, 0));
  for (const int players : {2, 3, 4}) {
    const Board board = NewBoard(Variant::Classic, players, false);
    for (const Seat seat : TableSeats(players)) EXPECT_TRUE(board.seats[seat].playing);
    // The loop shows that the listed seats play, and the count that no other seat does.
    EXPECT_EQ(std::ranges::count(board.seats, true, &SeatState::playing), players);
  }
}

TEST(Seating, TwoToFourPlayAndOnlyFourPlayInTeams) {
  struct Case {
    int players;
    bool plays;
    bool in_teams;
  };
  for (const Case& count : {Case{1, false, false}, Case{2, true, false}, Case{3, true, false},
                            Case{4, true, true}, Case{5, false, false}}) {
    EXPECT_EQ(IsPlayerCount(count.players), count.plays) << count.players;
    EXPECT_EQ(AllowsTeams(count.players), count.in_teams) << count.players;
  }
}

TEST(Seating, EverySeatIsListedOnceWithItsTeamAndTheTeamAskedForComesFirst) {
  for (const int first : {0, 1}) {
    const std::array<Seat, kSeats> seats = SeatsByTeam(first);
    for (int place = 0; place < kSeats; ++place) {
      EXPECT_EQ(TeamOf(seats[place]), place < 2 ? first : 1 - first) << first << " " << place;
      // Here place stands for a seat number and not a position, so each seat from 0 to 3 must
      // occur once.
      EXPECT_EQ(std::ranges::count(seats, place), 1);
    }
    EXPECT_EQ(seats[1], Partner(seats[0]));
  }
}

// Only a team waits for the partner, and only while the partner still races.
TEST(Standing, ASeatHomeBeforeItsPartnerIsOneWhosePartnerStillRaces) {
  Board board = NewBoard(Variant::Quick, kSeats, true);
  // One pin at home finishes a seat in Quick, so seat 0 is done while seat 2 still races.
  board[{0, 0}] = kHome;
  EXPECT_TRUE(IsHomeBeforePartner(board, 0));
  EXPECT_FALSE(IsHomeBeforePartner(board, 2));
  // Only the flag changes and the pins stay, so the different answer comes from the teams alone.
  board.teams = false;
  EXPECT_FALSE(IsHomeBeforePartner(board, 0));
  board.teams = true;
  // With the partner home as well, there is nobody left to wait for.
  board[{2, 0}] = kHome;
  EXPECT_FALSE(IsHomeBeforePartner(board, 0));
}

}  // namespace
}  // namespace tavlora::rules
