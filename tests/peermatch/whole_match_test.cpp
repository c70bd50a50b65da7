// A whole match at an online table, refereed or hosted by a phone, played by taps to its result.

#include <gmock/gmock.h>

#include <set>

#include "rules/pot.h"
#include "support/table_test.h"

namespace tavlora::testing {
namespace {

constexpr rules::Coins kBet = 100;

struct Table {
  std::string name;
  bool referee;
  TableKind kind;
  int players;
  std::string variant;
  // Of the referee's dice and the phones'. Any would do; these make short refereed matches.
  std::uint32_t seed = 1;
};

class WholeMatch : public ::testing::WithParamInterface<Table>, public TableTest {
 protected:
  WholeMatch() : TableTest({.referee = GetParam().referee, .seed = GetParam().seed}) {}

  bool Teams() const { return GetParam().kind == TableKind::Team; }

  void ExpectTheTableShown() {
    const rules::Coins pot = rules::Pot(kBet, GetParam().players);
    for (Phone* phone : phones) {
      EXPECT_EQ(phone->Board().seats[0].user, UserOf(*phone));
      EXPECT_EQ(phone->Text("WinningAmount"), std::to_string(pot) + " k Gold");
    }
  }

  void PlayToTheResult() {
    world.SetStep(0.7);
    // A seat of a team that is home before its partner is told so, and has not won yet.
    std::set<Phone*> home_first;
    PlayToResult(world, phones, GetParam().variant, [&] {
      for (Phone* phone : phones) {
        if (ToldHomeBeforePartner(*phone)) home_first.insert(phone);
      }
    });
    EXPECT_EQ(home_first.empty(), !Teams());
  }

  // The winners share the pot, and every phone shows the same board and its own result.
  void ExpectThePotShared() {
    const int winners = Teams() ? 2 : 1;
    const rules::Coins share = rules::Shares(rules::Pot(kBet, GetParam().players), winners)[0];
    std::vector<bool> won;
    for (Phone* phone : phones) {
      won.push_back(Gain(*phone) > 0);
      EXPECT_EQ(Gain(*phone), won.back() ? share - kBet : -kBet);
      EXPECT_EQ(DescribeBoard(phone->Board()), DescribeBoard(phones[0]->Board()));
      // Only over a win.
      EXPECT_EQ(phone->Sees("Confetti"), won.back());
      GetParam().referee ? ExpectRefereedResult(*phone, won.back(), share)
                         : ExpectHostedResult(*phone, won.back(), share);
    }
    EXPECT_EQ(std::ranges::count(won, true), winners);
    EXPECT_TRUE(!Teams() || won[0] == won[1]);
    if (GetParam().referee) ExpectEachWinnerNamed(won);
    EXPECT_THAT(world.server().Audit().faults, ::testing::IsEmpty());
  }

  // By name, one to a row, on every phone.
  void ExpectEachWinnerNamed(const std::vector<bool>& won) {
    std::set<std::string> winners;
    for (std::size_t i = 0; i < phones.size(); ++i) {
      if (won[i]) winners.insert(phones[i]->Stored("USER_NAME").str());
    }
    for (Phone* phone : phones) EXPECT_EQ(NamesShown(*phone), winners);
  }

  static std::set<std::string> NamesShown(Phone& phone) {
    std::set<std::string> names;
    for (const drive::SeenObject& seen : phone.Screen().objects) {
      if (seen.name.starts_with("WinnerPlayersName_")) names.insert(seen.text);
    }
    return names;
  }

  void ExpectRefereedResult(Phone& phone, bool won, rules::Coins share) {
    EXPECT_EQ(phone.Sees("WinPopup"), won);
    EXPECT_TRUE(phone.Board().seats[0].finished || !won);
    EXPECT_EQ(phone.Text(won ? "WinningBetAmount" : "LoseAmount"),
              std::to_string(won ? share : kBet));
  }

  // Without teams the phones rank every seat, the winner first.
  void ExpectHostedResult(Phone& phone, bool won, rules::Coins share) {
    EXPECT_EQ(NamesByRank(phone)[0] == phone.Text("gamePlayers_0/TxtName"), won);
    EXPECT_TRUE(Teams() || NamesByRank(phone) == NamesByRank(*phones[0]));
    EXPECT_EQ(phone.Text(won ? (Teams() ? "CoinsWin_0" : "WinningBetAmount") : "LoseAmount"),
              std::to_string(won ? share : kBet));
  }

  std::vector<std::string> NamesByRank(Phone& phone) {
    std::vector<std::string> names;
    for (int row = 0; row < GetParam().players; ++row) {
      names.push_back(phone.Text("WinnerPlayersName_" + std::to_string(row)));
    }
    return names;
  }

  // A referee's room ends with the result.
  void GoToTheMenu() {
    if (GetParam().referee) {
      world.Wait(1);
      EXPECT_EQ(world.server().RoomCount(), 0);
    }
    for (Phone* phone : phones) {
      phone->Tap("Button_Lobby");
      AwaitScene(world, *phone, "Menu");
    }
  }
};

TEST_P(WholeMatch, IsPlayedByTapsToItsResultAndTheGoldAddsUp) {
  phones = LogInGuests(world, GetParam().players);
  SitDown(world, phones, GetParam().kind, GetParam().variant);
  ExpectTheTableShown();
  PlayToTheResult();
  ExpectThePotShared();
  GoToTheMenu();
}

INSTANTIATE_TEST_SUITE_P(
    Online, WholeMatch,
    ::testing::Values(Table{"RefereedOneOnOne", true, TableKind::OneOnOne, 2, "Classic", 41},
                      Table{"RefereedFour", true, TableKind::FourPlayers, 4, "Quick", 12},
                      Table{"RefereedPrivate", true, TableKind::Private, 3, "Master", 198},
                      Table{"RefereedTeam", true, TableKind::Team, 4, "Quick", 12},
                      Table{"HostedTwo", false, TableKind::OneOnOne, 2, "Master"},
                      Table{"HostedThree", false, TableKind::Private, 3, "Quick"},
                      Table{"HostedFour", false, TableKind::FourPlayers, 4, "Quick"},
                      Table{"HostedTeam", false, TableKind::Team, 4, "Quick"}),
    [](const auto& table) { return table.param.name; });

}  // namespace
}  // namespace tavlora::testing
