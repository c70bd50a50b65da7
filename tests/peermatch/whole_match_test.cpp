#include <set>

#include "peermatch/peer_table.h"

namespace tavlora::testing {
namespace {

using ::testing::UnorderedElementsAreArray;

struct Table {
  std::string name;
  TableKind kind;
  std::string variant;
  std::vector<std::int64_t> gains;
};

class WholePeerMatch : public PeerTable, public ::testing::WithParamInterface<Table> {
 protected:
  static std::vector<std::string> NamesByRank(Phone& phone) {
    std::vector<std::string> names;
    for (std::size_t row = 0; row < GetParam().gains.size(); ++row) {
      names.push_back(phone.Text("WinnerPlayersName_" + std::to_string(row)));
    }
    return names;
  }
};

TEST_P(WholePeerMatch, IsPlayedByTapsToOneResultAndTheGoldAddsUp) {
  const auto& [name, kind, variant, gains] = GetParam();
  phones = LogInGuests(world, static_cast<int>(gains.size()));
  SitDown(world, phones, kind, variant);
  world.SetStep(0.7);
  std::set<Phone*> home_first;
  PlayToResult(world, phones, variant, [&] {
    for (Phone* phone : phones) {
      if (ToldHomeBeforePartner(*phone)) home_first.insert(phone);
    }
  });
  EXPECT_EQ(home_first.empty(), kind != TableKind::Team);

  EXPECT_THAT(Gains(), UnorderedElementsAreArray(gains));
  const bool teams = kind == TableKind::Team;
  EXPECT_TRUE(!teams || Gain(*phones[0]) == Gain(*phones[1]));
  for (Phone* phone : phones) {
    const bool won = Gain(*phone) > 0;
    EXPECT_EQ(DescribeBoard(phone->Board()), DescribeBoard(phones[0]->Board()));
    EXPECT_EQ(NamesByRank(*phone)[0] == phone->Text("gamePlayers_0/TxtName"), won);
    EXPECT_TRUE(teams || NamesByRank(*phone) == NamesByRank(*phones[0]));
    if (won) {
      EXPECT_EQ(phone->Text(teams ? "CoinsWin_0" : "WinningBetAmount"),
                std::to_string(Gain(*phone) + 100));
    } else {
      EXPECT_EQ(phone->Text("LoseAmount"), "100");
    }
  }
  for (Phone* phone : phones) {
    phone->Tap("Button_Lobby");
    AwaitScene(world, *phone, "Menu");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hosted, WholePeerMatch,
    ::testing::Values(Table{"Two", TableKind::OneOnOne, "Master", {100, -100}},
                      Table{"Three", TableKind::Private, "Quick", {200, -100, -100}},
                      Table{"Four", TableKind::FourPlayers, "Quick", {300, -100, -100, -100}},
                      Table{"Team", TableKind::Team, "Quick", {100, 100, -100, -100}}),
    [](const auto& table) { return table.param.name; });

}  // namespace
}  // namespace tavlora::testing
