/*
 * Sets up a game on one phone through the offline popup and checks the names, colours and seats
 * with which it opens. The constructor opens the popup; a test then types names, picks colours or
 * changes the number of players, and Play starts the game and reads the table back. A refused name
 * leaves the popup open, so the same test can correct it and go on.
 */
#include <gmock/gmock.h>

#include "core/forms/name.h"
#include "support/offline_phone.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;

class OfflineSetUp : public ::testing::Test {
 protected:
  OfflineSetUp() { phone.Tap("ButtonPlayOffline"); }

  void ChooseColour(int row, const std::string& colour) {
    phone.Tap("ButtonPinPlayers_" + std::to_string(row));
    phone.Tap("Button" + colour + "Color");
  }

  // Each player at the table as "name colour", clockwise.
  std::vector<std::string> Play() {
    phone.Tap("ButtonPlay");
    phone.Wait(0.1);
    std::vector<std::string> players = phone.Texts("TxtName");
    std::size_t next = 0;
    // Names are shown for the seats in play, so next moves on at those alone. With two of four
    // seats taken, the second name goes with the second playing seat; at() throws should there be
    // more such seats than names.
    for (const drive::SeatAnswer& seat : phone.Board().seats) {
      if (seat.playing) players.at(next++) += " " + seat.colour;
    }
    return players;
  }

  OfflinePhone phone;
};

TEST_F(OfflineSetUp, TwoPlayersStartAsRedAndGreen) {
  phone.Type("InputFieldPlayerNames_1", "Noor");
  EXPECT_THAT(Play(), ElementsAre("Player 1 Red", "Noor Green"));
}

TEST_F(OfflineSetUp, TheSecondOfTwoPlayersGetsTheColourChosen) {
  ChooseColour(1, "Blue");
  EXPECT_THAT(Play(), ElementsAre("Player 1 Green", "Player 2 Blue"));
}

TEST_F(OfflineSetUp, TheOtherColoursFollowTheLastChoice) {
  phone.Tap("ButtonPlayerUntick_2");
  ChooseColour(1, "Red");
  ChooseColour(3, "Red");
  // The last choice wins: with Player 2 on Blue the rest follow clockwise as Red, Yellow and
  // Green, and the earlier Red for Player 4 is lost.
  ChooseColour(1, "Blue");
  EXPECT_FALSE(phone.Sees("PanelColorsToSelect_1"));
  EXPECT_THAT(Play(),
              ElementsAre("Player 1 Green", "Player 2 Blue", "Player 3 Red", "Player 4 Yellow"));
}

TEST_F(OfflineSetUp, FewerPlayersEndTeamPlayAndForgetTheColourChosen) {
  phone.Tap("ButtonTeamUpModeDisable");
  EXPECT_TRUE(phone.Sees("ButtonPlayertick_2"));
  EXPECT_TRUE(phone.Sees("ButtonTeamUpModeEnable"));
  ChooseColour(0, "Blue");

  phone.Tap("ButtonPlayerUntick_1");
  EXPECT_FALSE(phone.Sees("ButtonTeamUpModeEnable"));
  EXPECT_FALSE(phone.Sees("ButtonPinPlayers_3"));
  EXPECT_THAT(Play(), ElementsAre("Player 1 Red", "Player 2 Yellow", "Player 3 Green"));
}

TEST_F(OfflineSetUp, StartsWithTheSeatsShownWhateverAnotherLauncherStored) {
  phone.Tap("ButtonClosePopup");
  phone.Tap("ButtonPrivateTable");
  // The other launcher has stored four players, while the popup opened next shows two; the two
  // must win.
  ASSERT_EQ(phone.Stored("Players"), "4");
  phone.Tap("ButtonCloseGoOnline");

  phone.Tap("ButtonPlayOffline");
  EXPECT_EQ(Play().size(), 2);
}

TEST_F(OfflineSetUp, ANameHasFifteenCharactersAtMost) {
  phone.Type("InputFieldPlayerNames_0", "Sixteen letters!");
  phone.Tap("ButtonPlay");
  EXPECT_EQ(phone.Text("TextMessage"), "Invalid name, maximum 15 characters are allowed");
  phone.Tap("ok");

  // Fifteen characters but more bytes in UTF-8, so the limit has to count characters.
  phone.Type("InputFieldPlayerNames_0", "Zoë Ångström-Öz");
  EXPECT_EQ(Play().front(), "Zoë Ångström-Öz Red");
}

TEST_F(OfflineSetUp, ANameIsTrimmedAndOneThatShowsBlankOrTurnsTextAroundIsRefused) {
  for (const char* name : {"   ", "\u200b\u200d", "\u202eAnn", "\u2067Ann\u2069"}) {
    phone.Type("InputFieldPlayerNames_1", name);
    phone.Tap("ButtonPlay");
    EXPECT_EQ(phone.Text("TextMessage"), forms::CheckName(name).value_or("")) << name;
    phone.Tap("ok");
  }
  phone.Type("InputFieldPlayerNames_1", "\u3000 Noor  ");
  EXPECT_THAT(Play(), ElementsAre("Player 1 Red", "Noor Green"));
}

}  // namespace
}  // namespace tavlora::testing
