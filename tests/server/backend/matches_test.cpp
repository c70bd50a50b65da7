/*
 * Takes matches from the stakes to the payout and checks that gold is neither made nor lost on the
 * way. TakeStakes, PayWinners and Refund act for the whole table, while a single player goes
 * through HTTP with Deduct and Claim; both work on the same stakes, so repeats and mixtures must
 * not charge or pay twice. Where a claim decides, the table is unrefereed and has to be closed
 * first. Golds reads the balances of the four players, who start with 2500 each.
 */
#include "core/records/http_replies.h"
#include "core/records/rpc_data.h"
#include "server/backend/backend_test.h"

namespace tavlora::server::backend {
namespace {

using ModelJson::GetUserTotalGold;

class MatchesTest : public BackendTest {
 protected:
  bool Deduct(const Player& player, const std::string& room = "r") {
    // The bet is sent as 1 whatever the table asks; the backend goes by the table, as the 1000
    // taken in the first test shows.
    const std::string form = "bet=1&gameRoom=" + room;
    return Post<GetUserTotalGold>(player, "game-bet-deduct", form).success == "true";
  }

  bool Claim(const Player& player, const std::string& amount, const std::string& room = "r") {
    const std::string form = "gameRoom=" + room + "&winningBet=" + amount;
    return Post<GetUserTotalGold>(player, "game-winner", form).success == "true";
  }

  // Books the two as partners, and names their room.
  std::string Pair(const Player& opener, const Player& partner) {
    const auto booked = Get<ModelJson::TeamUpData>(
        opener, "team-up-room",
        {{"gameVariation", "Classic"}, {"bet", "300"}, {"playerAction", "play"}});
    // The partner joins by share code and leaves the bet empty, since the booking already has one.
    Get<ModelJson::TeamUpData>(
        partner, "team-up-room",
        {{"bet", std::nullopt}, {"playerAction", "join"}, {"shareCode", booked.ShareCode}});
    return booked.RoomName;
  }

  // As the room does when the match starts.
  void Close(Table& table) {
    table.open = false;
    // Seat gave each player a copy of the table, so the change has to be handed on. The id is
    // compared because a player may sit at another table by now.
    for (Player* player : {&a, &b, &c, &d}) {
      if (player->live.table && player->live.table->id == table.id) player->live.table = table;
    }
  }

  std::vector<Gold> Golds() { return {GoldOf(a), GoldOf(b), GoldOf(c), GoldOf(d)}; }

  Player a = Guest("a"), b = Guest("b"), c = Guest("c"), d = Guest("d");
};

TEST_F(MatchesTest, EachStakeIsTakenOnceAndThePotIsPaidOnce) {
  Table table = Seat({.name = "r", .kind = "one_on_one", .bet = 1000}, {&a, &b, &c});
  EXPECT_TRUE(Deduct(a));
  EXPECT_TRUE(Deduct(c));
  // c leaves after paying: TakeStakes then charges b alone, as a has paid, and c gets the 1000
  // back.
  table.players.pop_back();
  EXPECT_THAT(*backend->TakeStakes(table, now), IsEmpty());
  EXPECT_TRUE(Deduct(b));
  EXPECT_THAT(Golds(), ElementsAre(1500, 1500, 2500, 2500));
  EXPECT_EQ(backend->AuditLedger().on_tables, 2000);

  EXPECT_FALSE(Claim(b, "2000"));
  EXPECT_FALSE(backend->PayWinners(table, {c.id}, now));
  EXPECT_THAT(*backend->PayWinners(table, {a.id}, now), ElementsAre(Payout{a.id, 2000}));
  // The pot is settled, so naming b now returns the first payout again and moves no gold.
  EXPECT_THAT(*backend->PayWinners(table, {b.id}, now), ElementsAre(Payout{a.id, 2000}));
  EXPECT_EQ(*backend->Refund(table, now), 0);
  EXPECT_THAT(Golds(), ElementsAre(3500, 1500, 2500, 2500));

  const UpdatePlayerProfile winner = Poll(a);
  // TotalEarning holds the whole pot of 2000 and not the 1000 gained.
  EXPECT_THAT((std::vector{winner.TotalEarning, winner.TwoPlayerWins, winner.FourPlayerWins,
                           winner.WinRate, winner.Level, winner.League}),
              ElementsAre("2000", "1", "0", "100%", "2", "Silver"));
  EXPECT_EQ(Poll(b).GamePlayed, 1);
  EXPECT_EQ(Poll(c).GamePlayed, 0);
}

TEST_F(MatchesTest, NobodyPaysUnlessAllCan) {
  const Table first = Seat({.name = "r", .bet = 2500}, {&a, &b});
  EXPECT_THAT(*backend->TakeStakes(first, now), IsEmpty());
  const Table second = Seat({.name = "r", .bet = 1}, {&c, &a, &d});
  // The answer lists those who cannot pay. a's gold went into the first match, so c and d are not
  // charged either and keep their 2500.
  EXPECT_THAT(*backend->TakeStakes(second, now), ElementsAre(a.id));
  EXPECT_FALSE(Deduct(a));
  EXPECT_FALSE(backend->TakeStakes(Seat({.bet = -100}, {&c, &d}), now));
  EXPECT_THAT(Golds(), ElementsAre(0, 0, 2500, 2500));
}

TEST_F(MatchesTest, AMatchThatIsCalledOffOrLostIsRefundedAndTheNextOnePaidFor) {
  const Table table = Seat({.name = "r", .bet = 100}, {&a, &b});
  EXPECT_THAT(*backend->TakeStakes(table, now), IsEmpty());
  EXPECT_EQ(*backend->Refund(table, now), 200);
  EXPECT_FALSE(backend->PayWinners(table, {a.id}, now));
  // After a refund the same table can be staked anew. Restart stands for a server lost in
  // mid-match: it refunds the open stakes, as the 2500 at the top of the second run shows.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(GoldOf(a), 2500);
    EXPECT_THAT(*backend->TakeStakes(table, now), IsEmpty());
    EXPECT_EQ(GoldOf(a), 2400);
    Restart();
  }
  EXPECT_EQ(Poll(a).GamePlayed, 0);
}

TEST_F(MatchesTest, RefereedPartnersShareThePot) {
  const Table table = Seat({.kind = "team_up", .bet = 500}, {&a, &b, &c, &d});
  EXPECT_THAT(*backend->TakeStakes(table, now), IsEmpty());
  EXPECT_THAT(*backend->PayWinners(table, {b.id, d.id}, now),
              ElementsAre(Payout{b.id, 1000}, Payout{d.id, 1000}));
  EXPECT_THAT(Golds(), ElementsAre(2000, 3000, 2000, 3000));
}

TEST_F(MatchesTest, AClaimPaysOneWhoStakedNoMoreThanTheStakesOnceTheRoomHasClosed) {
  Table table = Seat({.name = "r", .bet = 100, .refereed = false}, {&a, &b, &c});
  EXPECT_FALSE(Claim(a, "300"));
  EXPECT_TRUE(Deduct(a) && Deduct(a) && Deduct(b));
  EXPECT_FALSE(Deduct(d));
  EXPECT_FALSE(Claim(a, "200")) << "the match has not started";
  Close(table);
  // c sits at the table without a stake, d is not at it, and the two amounts from a are not valid
  // ones.
  EXPECT_FALSE(Claim(c, "200") || Claim(d, "200") || Claim(a, "-5") || Claim(a, "all"));
  // The amount claimed does not set the payout: a gets the 200 staked, and the second claim is
  // answered with success but pays nothing more.
  EXPECT_TRUE(Claim(a, "1000000") && Claim(a, "1000000"));
  EXPECT_FALSE(Claim(b, "200") || Deduct(c));
  EXPECT_EQ(*backend->RefundStake(table, b.id, now), 0) << "the pot is paid";
  EXPECT_EQ(*backend->Refund(table, now), 0);
  EXPECT_THAT(Golds(), ElementsAre(2600, 2400, 2500, 2500));
}

// Ahead of the start nobody can claim the pot, so whoever loses the seat gets the stake back.
TEST_F(MatchesTest, NoClaimIsPaidAheadOfTheStartAndEveryStakeGoesBack) {
  const Table table = Seat({.name = "r", .bet = 100, .refereed = false}, {&a, &b});
  EXPECT_TRUE(Deduct(a) && Deduct(b));
  EXPECT_EQ(Post<GetUserTotalGold>(b, "game-winner", "gameRoom=r&winningBet=200").message,
            "This game has not started yet");
  // One stake can go back by itself; the Refund that follows returns just the 100 that is left.
  EXPECT_EQ(*backend->RefundStake(table, a.id, now), 100);
  EXPECT_EQ(*backend->Refund(table, now), 100);
  EXPECT_THAT(Golds(), ElementsAre(2500, 2500, 2500, 2500));
}

// Else five claims at tables of one's own would put a player first in the league, for nothing.
TEST_F(MatchesTest, ASideThatNobodyStakedAgainstGetsItsStakesBackAndWinsNothing) {
  for (int claim = 0; claim < 5; ++claim) {
    Table table = Seat({.name = "r", .bet = 100, .refereed = false}, {&d, &a});
    // a has not staked, so d's claim finds no opponent's gold: the 100 goes back and the winnings
    // are 0.
    EXPECT_TRUE(Deduct(d));
    Close(table);
    EXPECT_EQ(Post<GetUserTotalGold>(d, "game-winner", "gameRoom=r&winningBet=100").data->Gold,
              "0");
    EXPECT_FALSE(Claim(d, "100")) << "nothing is left to claim";
  }
  // Booking together makes partners, not sitting across: c and d are neighbours in the list below,
  // yet count as one side, and a and b have not staked.
  const std::string room = Pair(c, d);
  Table team =
      Seat({.name = room, .kind = "team_up", .bet = 300, .refereed = false}, {&a, &b, &c, &d});
  EXPECT_TRUE(Deduct(c, room) && Deduct(d, room));
  Close(team);
  EXPECT_TRUE(Claim(c, "600", room));
  EXPECT_THAT(Golds(), ElementsAre(2500, 2500, 2500, 2500));
  EXPECT_EQ(Poll(d).GamesWon, "0");
  const auto league = Get<std::vector<ModelJson::LeaguePlayersListData>>(a, "leagueplayers");
  EXPECT_EQ(league.at(0).userId, a.id) << "earners first, then the others by age";
}

TEST_F(MatchesTest, TheFirstClaimPaysThePartnersWhoPlayedOnAndNobodyElse) {
  const std::string room = Pair(a, c);
  ASSERT_EQ(Pair(b, d), room);
  const Table team{.name = room, .kind = "team_up", .bet = 300, .refereed = false, .open = false};
  const Table table = Seat(team, {&a, &b, &c, &d});
  EXPECT_TRUE(Deduct(a, room) && Deduct(b, room) && Deduct(c, room) && Deduct(d, room));
  // Each partner gets 600 of the 1200, so a and c stand at 2500 - 300 + 600 = 2800. c's own claim
  // then succeeds without moving gold, as that share is already paid.
  EXPECT_TRUE(Claim(a, "1200", room));
  EXPECT_THAT(Golds(), ElementsAre(2800, 2200, 2800, 2200));
  EXPECT_TRUE(Claim(c, "1200", room));
  EXPECT_FALSE(Claim(b, "1200", room));
  EXPECT_EQ(*backend->Refund(table, now), 0);
  EXPECT_THAT(Golds(), ElementsAre(2800, 2200, 2800, 2200));
  EXPECT_EQ(Poll(b).GamePlayed, 1);

  Table without_partner = team;
  // c gave up and loses the share, so a takes the whole pot: 2800 - 300 + 1200 = 3700, while c is
  // left with 2500. Seat gives this copy a new id, so the same room holds a second match with
  // stakes of its own.
  without_partner.gave_up = {c.id};
  const Table next = Seat(without_partner, {&a, &b, &c, &d});
  EXPECT_TRUE(Deduct(a, room) && Deduct(b, room) && Deduct(c, room) && Deduct(d, room));
  EXPECT_FALSE(Claim(c, "1200", room));
  EXPECT_TRUE(Claim(a, "1200", room));
  EXPECT_EQ(*backend->Refund(next, now), 0);
  EXPECT_THAT(Golds(), ElementsAre(3700, 1900, 2500, 1900));
}

}  // namespace
}  // namespace tavlora::server::backend
