/*
 * Plays on a server without a referee, where phones pay stakes and claim winnings through posts
 * and the server decides what they really get. Players log in, join a table, pay, and one of them
 * closes the room, which counts as the start of the match. Before that a stake can go back and no
 * claim is paid; afterwards the pot can be claimed. The tests compare each player's gain or loss,
 * listed in the order in which they logged in.
 */
#include <gmock/gmock.h>

#include "core/records/rpc_data.h"
#include "platform/net/frames/event.h"
#include "support/room_requests.h"
#include "support/wire_tables.h"

namespace tavlora::testing {
namespace {

using server::backend::Gold;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr char kAccepted[] = R"("success":"true")";

// A server without a referee, at whose tables the phones pay their stakes and claim the pot
// themselves.
struct PeerServer : WireTables {
  explicit PeerServer(std::string config = "{}")
      : WireTables({.referee = false, .config = std::move(config)}) {}
};

std::string Pay(WirePhone& phone, const std::string& room) {
  return phone.Post("game-bet-deduct", "bet=100&gameRoom=" + room);
}

// The amount is merely what the phone asks for; the tests below show that the payout does not
// follow it.
std::string Claim(WirePhone& phone, const std::string& room, Gold asked) {
  return phone.Post("game-winner", "gameRoom=" + room + "&winningBet=" + std::to_string(asked));
}

// What the team-up popup asks for; gives the booking.
ModelJson::TeamUpData BookTeam(WirePhone& phone, const json::StringMap& request) {
  // The reply is taken to be the first message waiting, so the phone's earlier messages must have
  // been read.
  phone.Send(RpcRequest(Constants::TEAM_UP_ROOM, request));
  return ReplyIn<ModelJson::TeamUpData>(phone.Take().at(0));
}

// As a peer-hosted phone gives up: it tells the others, and leaves with its seat kept for a while.
void GiveUp(WirePhone& phone, int actor) {
  // The event goes out before the Leave, while the phone still has a seat from which to send it.
  phone.Send(net::WriteEvent(Constants::SendPlayerLeftRoom, net::EventContent(actor)));
  phone.Send(net::Leave{});
}

TEST(PeerGold, AStakeGoesBackAtOnceToWhoeverLosesTheSeatBeforeTheStart) {
  PeerServer peers;
  const net::Join table = TableRequest("t", 4);
  WirePhone& ann = peers.LogIn();
  WirePhone& bob = peers.LogIn();
  WirePhone& cem = peers.LogIn();
  WirePhone& dan = peers.LogIn();
  for (WirePhone* phone : {&ann, &bob, &cem, &dan}) {
    peers.Join(*phone, table);
    EXPECT_THAT(Pay(*phone, "t"), HasSubstr(kAccepted));
  }
  // Cem leaves outright and Dan loses his seat by joining another table. Both ways give the 100
  // back, while Ann and Bob remain 100 down.
  cem.Send(net::Leave{});
  peers.Join(dan, TableRequest("elsewhere", 2));
  EXPECT_THAT(peers.Gains(), ElementsAre(-100, -100, 0, 0));

  // One who comes back before the start pays again.
  bob.Send(net::Leave{});
  // Leaving gave Bob his 100 back and paying takes it again, so he ends at -100 and not at -200.
  peers.Join(bob, table);
  EXPECT_THAT(Pay(bob, "t"), HasSubstr(kAccepted));
  EXPECT_THAT(peers.Gains(), ElementsAre(-100, -100, 0, 0));

  ann.Send(net::CloseRoom{});
  // Ann asks for 400, but two stakes are left in the pot. She gets 200, which takes her from -100
  // to 100.
  EXPECT_THAT(Claim(ann, "t", 400), HasSubstr(kAccepted));
  EXPECT_THAT(peers.Gains(), ElementsAre(100, -100, 0, 0));
}

TEST(PeerGold, NoClaimIsPaidBeforeTheStartAndWhoeverLeavesThenGetsTheStakeBack) {
  PeerServer peers;
  WirePhone& ann = peers.LogIn();
  WirePhone& bob = peers.LogIn();
  for (WirePhone* phone : {&ann, &bob}) {
    peers.Join(*phone, TableRequest("t", 2));
    EXPECT_THAT(Pay(*phone, "t"), HasSubstr(kAccepted));
  }
  EXPECT_THAT(Claim(ann, "t", 200), HasSubstr("This game has not started yet"));
  bob.Send(net::Leave{});
  EXPECT_THAT(peers.Gains(), ElementsAre(-100, 0));
  // The match never started, so when all is ended Ann's stake goes back to her as well.
  peers.EndAll();
  EXPECT_THAT(peers.Gains(), ElementsAre(0, 0));
}

// As a referee keeps it: four seats, its listed players, no bet, and a prize only for a match.
TEST(PeerGold, ALeagueTableSeatsItsListedPlayersAndPaysItsPrizeOnlyOnceItHasClosed) {
  PeerServer peers(R"({"league": {"first": "2026-06-01 00:00:00", "prize": 5000}})");
  // A league has four places, so the fifth account is left without one.
  for (int account = 0; account < 5; ++account) peers.LogIn();
  WirePhone& ann = peers.phones[0];
  WirePhone& bob = peers.phones[1];
  WirePhone& unlisted = peers.phones[4];
  const net::Join table =
      TableRequest({Constants::GAMETYPE_PRIVATE_TABLE, "Classic", "0", 4, LeagueCode(ann)});
  for (WirePhone* phone : {&ann, &bob}) {
    EXPECT_NE(peers.Join(*phone, table), 0);
    // The payment is accepted as at other tables but takes nothing: Ann ends with a gain of
    // exactly 5000.
    EXPECT_THAT(Pay(*phone, table.name), HasSubstr(kAccepted));
  }
  // The request is sent directly, since this player is told why and shown out again and keeps no
  // seat.
  unlisted.Send(table);
  const std::vector<std::string> shown_out = unlisted.Take();
  EXPECT_THAT(shown_out, Contains(HasSubstr("You are not in this league")));
  EXPECT_THAT(shown_out, Contains("left {}"));
  EXPECT_THAT(Claim(ann, table.name, 0), HasSubstr("This game has not started yet"));
  ann.Send(net::CloseRoom{});
  // Ann asks for 0 and still receives the full prize, as the amount comes from the league's
  // configuration.
  EXPECT_THAT(Claim(ann, table.name, 0), HasSubstr(kAccepted));
  EXPECT_THAT(peers.Gains(), ElementsAre(5000, 0, 0, 0, 0));
}

// Ann and Cem play against Bob and Dan, and Ann wins.
TEST(PeerGold, TheTeamPotGoesToThePartnersWhoPlayedOnToTheWin) {
  enum class Before { kNothing, kPartnerGivesUp, kPartnerLosesSeat, kOpponentGivesUp };
  struct Case {
    Before before;
    // In the order Ann, Cem, Bob, Dan, so partners stand side by side.
    std::vector<Gold> gains;
  };
  // The pot is 4 x 100 = 400. Shared by two partners it gives 200 each, a gain of 100 after the
  // stake. If Cem has gone, Ann takes all 400 and gains 300. An opponent who gives up changes
  // nothing, as the losing pair has lost its stakes anyway.
  for (const auto& [before, gains] : std::vector<Case>{
           {Before::kNothing, {100, 100, -100, -100}},
           {Before::kPartnerGivesUp, {300, -100, -100, -100}},
           {Before::kPartnerLosesSeat, {300, -100, -100, -100}},
           {Before::kOpponentGivesUp, {100, 100, -100, -100}},
       }) {
    PeerServer peers;
    WirePhone& ann = peers.LogIn();
    WirePhone& cem = peers.LogIn();
    WirePhone& bob = peers.LogIn();
    WirePhone& dan = peers.LogIn();
    const json::StringMap open{
        {"gameVariation", "Classic"}, {"bet", "100"}, {"playerAction", "play"}};
    const auto join = [](const ModelJson::TeamUpData& pair) {
      return json::StringMap{{"playerAction", "join"}, {"shareCode", pair.ShareCode}};
    };
    const ModelJson::TeamUpData first = BookTeam(ann, open);
    BookTeam(cem, join(first));
    BookTeam(dan, join(BookTeam(bob, open)));
    // Bob's pair has the same variant and bet, so it was booked into this room too and one name
    // serves all four.
    const std::string room = first.RoomName;
    std::map<WirePhone*, int> actors;
    for (WirePhone* phone : {&ann, &cem, &bob, &dan}) {
      actors[phone] = peers.Join(
          *phone,
          TableRequest({Constants::GAMETYPE_TEAM_UP, Constants::GameMode_Classic, "100", 4, room}));
      EXPECT_THAT(Pay(*phone, room), HasSubstr(kAccepted));
    }
    ann.Send(net::CloseRoom{});

    if (before == Before::kPartnerGivesUp) GiveUp(cem, actors[&cem]);
    if (before == Before::kOpponentGivesUp) GiveUp(bob, actors[&bob]);
    if (before == Before::kPartnerLosesSeat) {
      // Cem leaves without telling the others, so his seat is kept at first. Time has to pass
      // until it is lost, or he would still count as playing.
      cem.Send(net::Leave{});
      peers.server.Advance(150);
    }
    EXPECT_THAT(Claim(ann, room, 400), HasSubstr(kAccepted));
    // Cem's own claim must succeed exactly when he has a share, that is, when his expected gain is
    // above 0.
    EXPECT_EQ(Claim(cem, room, 400).find(kAccepted) != std::string::npos, gains[1] > 0);
    EXPECT_THAT(peers.Gains(), ElementsAreArray(gains));
    peers.EndAll();
    EXPECT_THAT(peers.Gains(), ElementsAreArray(gains)) << "nothing is shared out later";
  }
}

}  // namespace
}  // namespace tavlora::testing
