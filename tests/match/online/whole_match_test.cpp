/*
 * Plays online matches by taps from login to result, one for each kind of table listed at the end,
 * and checks that the gold adds up. The seed fixes the dice of the World, SitDown fills the table
 * and PlayToResult plays on, calling back along the way so that passing notices can be collected.
 * Afterwards the popups, the server's accounts and its audit have to tell the same story.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/online_play.h"

namespace tavlora::testing {
namespace {

constexpr int kOpeningGold = 2500;
constexpr int kBet = 100;

struct Table {
  std::string name;
  TableKind kind;
  int players;
  std::string variant;
  // Any seed would do; these make short matches.
  std::uint32_t seed;
};

class WholeMatch : public ::testing::TestWithParam<Table> {
 protected:
  // Of the result popup's rows.
  static std::set<std::string> NamesShown(Phone& phone) {
    std::set<std::string> names;
    for (const drive::SeenObject& seen : phone.Screen().objects) {
      if (seen.name.starts_with("WinnerPlayersName_")) names.insert(seen.text);
    }
    return names;
  }
};

TEST_P(WholeMatch, IsPlayedByTapsToItsResultAndTheGoldAddsUp) {
  const auto& [name, kind, players, variant, seed] = GetParam();
  World world({.seed = seed});
  const Phones phones = LogInGuests(world, players);
  SitDown(world, phones, kind, variant);
  for (Phone* phone : phones) {
    // Each phone shows its own player at seat 0, which the checks of the result below rely on.
    EXPECT_EQ(phone->Board().seats[0].user, UserOf(*phone));
    EXPECT_EQ(phone->Text("WinningAmount"), std::to_string(kBet * players) + " k Gold");
  }
  world.SetStep(0.7);
  // A seat of a team that is home before its partner is told so, and has not won yet.
  std::set<Phone*> home_first;
  // The notice may be gone by the time of the result, so it is looked for during play. The set
  // takes care of repeated sightings.
  PlayToResult(world, phones, variant, [&] {
    for (Phone* phone : phones) {
      if (ToldHomeBeforePartner(*phone)) home_first.insert(phone);
    }
  });
  EXPECT_EQ(home_first.empty(), kind != TableKind::Team);

  const int winners = kind == TableKind::Team ? 2 : 1;
  // Four players in teams share 400, which is 200 for each winner; three at a private table play
  // for 300, and one takes it all.
  const int share = kBet * players / winners;
  std::vector<bool> won;
  for (Phone* phone : phones) {
    won.push_back(phone->Sees("WinPopup"));
    // A winner must be home. The reverse does not hold, since a player can be home and still lose
    // with the partner.
    EXPECT_TRUE(phone->Board().seats[0].finished || !won.back());
    EXPECT_EQ(phone->Text(won.back() ? "WinningBetAmount" : "LoseAmount"),
              std::to_string(won.back() ? share : kBet));
    // With three players the winner ends at 2500 - 100 + 300 = 2700 and the others at 2400.
    EXPECT_EQ(world.server().GoldOf(UserOf(*phone)), kOpeningGold - kBet + won.back() * share);
  }
  EXPECT_EQ(std::ranges::count(won, true), winners);
  EXPECT_TRUE(kind != TableKind::Team || won[0] == won[1]);
  // Each winner by name, one to a row.
  std::set<std::string> winner_names;
  for (std::size_t i = 0; i < phones.size(); ++i) {
    if (won[i]) winner_names.insert(phones[i]->Stored("USER_NAME").str());
  }
  // Losers see the winners' names as well, so the same set is expected on every phone.
  for (Phone* phone : phones) EXPECT_EQ(NamesShown(*phone), winner_names);
  EXPECT_THAT(world.server().Audit().faults, ::testing::IsEmpty());

  world.Wait(1);
  // Checked before anyone taps the lobby button: the room must close by itself once the match is
  // over.
  EXPECT_EQ(world.server().RoomCount(), 0);
  phones[0]->Tap("Button_Lobby");
  AwaitScene(world, *phones[0], "Menu");
}

// The first field becomes part of the test's name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Refereed, WholeMatch,
                         ::testing::Values(Table{"OneOnOne", TableKind::OneOnOne, 2, "Classic", 41},
                                           Table{"Four", TableKind::FourPlayers, 4, "Quick", 12},
                                           Table{"Private", TableKind::Private, 3, "Master", 198},
                                           Table{"Team", TableKind::Team, 4, "Quick", 12}),
                         [](const auto& table) { return table.param.name; });

}  // namespace
}  // namespace tavlora::testing
