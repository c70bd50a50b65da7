// What a player with a game of their own making may try on the others.

#include <gmock/gmock.h>

#include <deque>

#include "core/records/rpc_data.h"
#include "server/net/allowance.h"
#include "support/room_requests.h"
#include "support/wire_phone.h"

namespace tavlora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Gives a connection a remote address. Phones without this header count as being on the same
// machine as the server and are not held to the limits per address.
constexpr char kFromAfar[] = "X-Forwarded-For: 192.0.2.7\r\n";
constexpr char kSceneIsUp[] = "event 1 0 t {}";
constexpr char kTurn[] = "event 4 ";
constexpr char kLeagues[] = R"({"league": {"first": "2026-06-01 00:00:00"}})";

// A table that is entered by its code, in the Classic variant.
net::Join Private(const std::string& code, std::uint8_t seats, const char* bet) {
  return TableRequest({Constants::GAMETYPE_PRIVATE_TABLE, "Classic", bet, seats, code});
}

class Hostile : public ::testing::Test {
 protected:
  Hostile() {
    int device = 0;
    for (WirePhone* phone : {&ann, &bob, &cheat}) phone->LogInAsGuest(++device);
  }

  static void Sit(WirePhone& phone, const net::Join& table) {
    phone.Send(table);
    phone.Send(kSceneIsUp);
  }

  // The server is declared before the phones, because they connect to it while they are built and
  // must be gone before it is.
  TestServer server{{.config = kLeagues}};
  WirePhone ann{server};
  WirePhone bob{server};
  WirePhone cheat{server, "", kFromAfar};
};

TEST_F(Hostile, WhoComesForOneBetOrKindOfTableIsNotSeatedAtAnother) {
  // Both traps use the code that Ann will ask for. The first has a bet of 2500 instead of 100, the
  // second the right bet but another kind of table. Ann must be refused with her 2500 gold
  // untouched, not seated at a table she did not ask for.
  for (const net::Join& trap : {Private("1234567", 2, "2500"), TableRequest("1234567", 2, "100")}) {
    Sit(cheat, trap);
    Sit(ann, Private("1234567", 2, "100"));
    server.Advance(5);
    EXPECT_THAT(ann.Take(), ElementsAre(StartsWith("join_failed")));
    EXPECT_EQ(server.GoldOf(ann.user_id()), 2500);
  }
}

TEST_F(Hostile, TheOpenerOfATableCannotShortenTheOthersTimeToComeBack) {
  net::Join trap = TableRequest("t", 2);
  // The time for which a seat is kept comes with the request that creates the table, so the server
  // has to check it. With 0, a player who dropped out for a moment would lose the seat at once.
  trap.create->player_ttl_ms = 0;
  cheat.Send(trap);
  EXPECT_THAT(cheat.Take(), ElementsAre(StartsWith("join_failed")));
}

// A lobby's name is made of the variant's, so a name of no variant could also forge another lobby.
TEST(HostileOpener, OpensNoTableForAVariantThatIsNone) {
  // The rule must hold in both modes, as the phones run the game themselves when there is no
  // referee.
  for (const bool referee : {true, false}) {
    TestServer server({.referee = referee});
    WirePhone cheat{server};
    cheat.LogInAsGuest(1);
    for (const char* variant : {"Ludo", "classic", "Classic1", ""}) {
      cheat.Send(TableRequest({Constants::GAMETYPE_1_ON_1, variant, "100", 2, "t"}));
      EXPECT_THAT(cheat.Take(), ElementsAre(StartsWith("join_failed"))) << variant << referee;
    }
  }
}

TEST(HostileOpener, OpensALeagueTableOnlyWithFourSeatsAndNoBet) {
  for (const bool referee : {true, false}) {
    TestServer server({.referee = referee, .config = kLeagues});
    WirePhone cheat{server};
    cheat.LogInAsGuest(1);
    const std::string code = LeagueCode(cheat);
    // Each request breaks one condition: too few seats, a bet, or a kind of table that is not the
    // private one.
    for (const net::Join& trap :
         {Private(code, 2, "0"), Private(code, 4, "2500"), TableRequest(code, 4, "0")}) {
      cheat.Send(trap);
      EXPECT_THAT(cheat.Take(), ElementsAre(HasSubstr("A league table has four seats and no bet")))
          << referee;
    }
  }
}

TEST_F(Hostile, NobodySlipsIntoTheMatchThatTheirOwnLeavingStarts) {
  const net::Join table = Private(LeagueCode(ann), 4, "0");
  for (WirePhone* phone : {&ann, &bob}) Sit(*phone, table);
  server.Advance(290);
  cheat.Send(table);
  server.Advance(20);
  // This is a second connection for the same player, while the first still holds a seat. Asking
  // for the table again gives up the old seat, and that starts the match, which must not take the
  // same player back in.
  WirePhone again(server, cheat.token());
  again.Send(table);
  EXPECT_THAT(again.Take(), ElementsAre(StartsWith("join_failed")));
  EXPECT_THAT(bob.Take(), Contains(StartsWith(kTurn)));

  // It comes from a player without a seat and must change nothing. Bob's gold would have moved if
  // it had ended the match in his favour.
  again.Send("event 15 0 t {}");
  EXPECT_EQ(server.GoldOf(bob.user_id()), 2500) << "Ann was taken off the board";
}

TEST_F(Hostile, NoFloodGetsTheOpponentCutOffHoweverOftenItsSenderConnects) {
  for (WirePhone* phone : {&ann, &cheat}) Sit(*phone, TableRequest("t", 2));
  cheat.Send(net::Leave{});
  const std::string text(8000, 'x');
  // A connection sends 14 messages of about 8000 characters, some 112,000 in all, and then a new
  // one carries on. An allowance that began afresh with each connection would let about 11 million
  // through to Ann, who reads nothing meanwhile.
  for (int connection = 0; connection < 100; ++connection) {
    WirePhone again(server, cheat.token(), kFromAfar);
    again.Send(net::Rejoin{"t"});
    for (int sent = 0; sent < 7; ++sent) {
      again.Send(R"(event 25 0 t {"Message":")" + text + "\"}");
      again.Send(net::SetProperties{{{"a", text}}});
    }
    again.Send(net::Leave{});
  }
  EXPECT_FALSE(ann.IsCutOff());
}

TEST_F(Hostile, APhoneOnThisMachineIsNotTakenForAFloodHoweverFastItPlays) {
  for (WirePhone* phone : {&ann, &cheat}) Sit(*phone, TableRequest("t", 2));
  const std::string text(1000, 'x');
  // These 100 messages go out without a pause. Ann has no remote address, so none of them may be
  // refused.
  for (int sent = 0; sent < 100; ++sent) ann.Send(net::SetProperties{{{"a", text}}});
  EXPECT_THAT(ann.Take(), ::testing::Each(::testing::Not(StartsWith(net::Refused::kName))));
}

TEST_F(Hostile, ALongFrameCountsAsManyShortOnes) {
  // Five frames are few by number, but they carry 160,000 characters, so the size must weigh in
  // the count.
  for (int sent = 0; sent < 5; ++sent) cheat.Send(std::string(32'000, 'x'));
  EXPECT_TRUE(cheat.IsCutOff());
}

TEST_F(Hostile, MoreConnectionsGiveAnAddressNoMoreOfTheBackend) {
  int answers = 0;
  for (int connection = 0; connection < 10; ++connection) {
    WirePhone phone(server, "", kFromAfar);
    for (int sent = 0; sent < 200; ++sent) phone.Send(RpcRequest(Constants::BET_LIST));
    answers += std::ssize(phone.Take());
  }
  // Ten connections ask 2000 times in all and get fewer than 1000 answers between them, because
  // they share one allowance. The lower bound shows that the allowance is used up and not simply
  // cut off.
  EXPECT_THAT(answers, ::testing::AllOf(::testing::Gt(900), ::testing::Lt(1000)));
}

TEST_F(Hostile, OneAddressHasOnlySoManyConnections) {
  // The sockets are kept here so that they stay open; removing one closes its connection.
  std::deque<BareSocket> others;
  const auto connect = [&](const char* headers) {
    others.emplace_back(server.Port()).Upgrade(headers);
    server.Poll();
    others.back().Read();
    return others.back().Input();
  };
  // Counting starts at 1 because the fixture's cheat already holds a connection from this address.
  // The loop therefore ends exactly at the limit, and the next attempt gets a 429.
  for (int open = 1; open < server::AddressLimits::kMostConnections; ++open) {
    ASSERT_THAT(connect(kFromAfar), StartsWith("HTTP/1.1 101")) << open;
  }
  EXPECT_THAT(connect(kFromAfar), StartsWith("HTTP/1.1 429"));
  // With several addresses in the header the last one counts. The full address stands first here,
  // and the connection is still accepted.
  EXPECT_THAT(connect("X-Forwarded-For: 192.0.2.7, 192.0.2.8\r\n"), StartsWith("HTTP/1.1 101"));
  others.pop_front();
  // The server has to notice the closed connection before its place is free for another.
  server.Poll();
  EXPECT_THAT(connect(kFromAfar), StartsWith("HTTP/1.1 101"));
}

}  // namespace
}  // namespace tavlora::testing
