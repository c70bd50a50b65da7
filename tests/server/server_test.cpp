/*
 * Runs the server behind real connections and checks what a client meets there: identity, bets,
 * stakes, silence, limits and malformed input. WirePhone speaks the game's frames, while Exchange
 * and BareSocket send raw HTTP. Tests about seats and connections switch the referee off, so that
 * the table is left to the phones. Where time matters, the test moves it with Advance or Beat.
 */
#include <gmock/gmock.h>

#include "platform/net/frames/endpoint.h"
#include "support/room_requests.h"
#include "support/wire_phone.h"

namespace tavlora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// With this header a connection from the test counts as remote; without it, as local.
constexpr char kFromAfar[] = "X-Forwarded-For: 10.0.0.1, 192.0.2.7\r\n";

// Two guests at one table.
struct Pair {
  explicit Pair(TestServer& server) : ann(server), bob(server) {
    ann.LogInAsGuest(1);
    bob.LogInAsGuest(2);
    for (WirePhone* phone : {&ann, &bob}) phone->Send(TableRequest("t", 2));
    // Both have joined before either is read, so the tests start with the joins and logins already
    // taken.
    for (WirePhone* phone : {&ann, &bob}) phone->Take();
  }
  WirePhone ann;
  WirePhone bob;
};

TEST(Server, ATokenBringsBackItsUserAndNothingElseDoes) {
  TestServer server({.referee = false});
  Pair table(server);
  // A closed room holds ann's seat after she leaves, which gives the rejoin below something to
  // find.
  table.ann.Send(net::CloseRoom{});
  table.ann.Send(net::Leave{});

  WirePhone stranger(server, "not-a-token");
  // Naming ann's user id in the parameters does not help without her token.
  stranger.Send(RpcRequest(Constants::GET_ROOM_NAME, {{"UserId", table.ann.user_id()}}));
  stranger.Send(net::Rejoin{"t"});
  // The reply is JSON text inside a JSON frame, hence the backslashes before the quotes.
  EXPECT_THAT(stranger.Take(),
              ElementsAre(HasSubstr(R"(Status\":false)"), StartsWith("join_failed")));

  WirePhone ann(server, table.ann.token());
  ann.Send(RpcRequest(Constants::GET_ROOM_NAME));
  ann.Send(net::Rejoin{"t"});
  EXPECT_THAT(ann.Take(), ElementsAre(HasSubstr(R"(RoomName\":\"t)"), StartsWith("joined")));
}

TEST(Server, ALoginElsewhereTakesTheEarlierPhoneOffItsTable) {
  TestServer server({.referee = false});
  Pair table(server);
  WirePhone other(server);
  // The same guest number signs in the same user, now on another phone.
  other.LogInAsGuest(1);
  EXPECT_THAT(table.ann.Take(), Contains("left {}"));
  // The earlier phone stays connected but can no longer take a seat.
  table.ann.Send(net::Join{"t"});
  EXPECT_THAT(table.ann.Take(), ElementsAre(StartsWith("join_failed")));
}

TEST(Server, NobodyWaitsInALobbyWithAnotherBetOrWithoutTheReferee) {
  TestServer server;
  WirePhone cheat(server);
  cheat.LogInAsGuest(1);
  net::Join dearer = TableRequest("t", 2, "2000");
  // The table costs 2000 but asks to be listed in the lobby for 100.
  dearer.lobby = TableRequest("t", 2, "100").lobby;
  net::Join unwatched = TableRequest("t", 2);
  unwatched.create->plugins.clear();
  for (const net::Join& join : {dearer, unwatched}) cheat.Send(join);
  EXPECT_THAT(cheat.Take(), ElementsAre(StartsWith("join_failed"), StartsWith("join_failed")));
}

// The popups' stepper goes from 100 in steps of 100, whatever the list. However a table is opened
// or booked, and whether or not a referee keeps it, the same rule holds, with a reason to show.
TEST(Server, EveryTableOpensAndEveryTeamIsBookedOnlyAtABetThatThePopupsOffer) {
  // 250 is offered because the config lists it, while 2147483647 is refused although listed. Four
  // stakes of 536870900 make 2147483600, which fits a signed 32-bit integer; four of 536871000
  // make 2147484000, which does not. "0300" and "1e3" are refused for their form, though as
  // numbers they would be whole hundreds.
  const std::vector<std::pair<const char*, bool>> bets = {
      {"100", true},        {"300", true},         {"250", true},         {"0", false},
      {"1", false},         {"7", false},          {"50", false},         {"150", false},
      {"-5", false},        {"0300", false},       {"1e3", false},        {"536870900", true},
      {"536871000", false}, {"2147483647", false}, {"99999999999", false}};
  const std::vector<std::pair<const char*, std::uint8_t>> kinds = {
      {Constants::GAMETYPE_1_ON_1, 2},
      {Constants::GAMETYPE_4_PLAYER, 4},
      {Constants::GAMETYPE_PRIVATE_TABLE, 3},
      {Constants::GAMETYPE_TEAM_UP, 4}};
  for (const bool referee : {true, false}) {
    TestServer server({.referee = referee, .config = R"({"bets": [250, 2147483647]})"});
    WirePhone opener(server);
    opener.LogInAsGuest(1);
    for (const auto& [bet, offered] : bets) {
      for (const auto& [kind, seats] : kinds) {
        opener.Send(TableRequest({kind, "Classic", bet, seats, "1234567"}));
        const std::vector<std::string> answer = opener.Take();
        EXPECT_THAT(answer, Contains(StartsWith(offered ? "joined" : "join_failed")))
            << kind << " " << bet << " " << referee;
        // A refusal is the sole frame sent, and it has to name the bet as the reason.
        if (!offered) {
          EXPECT_THAT(answer, ElementsAre(HasSubstr("bet"))) << kind << " " << bet;
        }
        // Gives up the seat and empties the frames, so that the next bet starts afresh.
        opener.Send(net::Leave{});
        opener.Take();
      }
      opener.Send(
          RpcRequest(Constants::TEAM_UP_ROOM,
                     {{"gameVariation", "Classic"}, {"bet", bet}, {"playerAction", "play"}}));
      const std::string reply =
          std::get<net::RpcReply>(*net::ReadNotice(opener.Take().at(0))).reply;
      const std::string message = json::Read<rpc::RpcResponseModel>(reply)->Message.str();
      // The booking is judged by its message: it mentions the bet exactly when the bet is refused.
      EXPECT_EQ(message.find("bet") != std::string::npos, !offered)
          << "booked at " << bet << " " << referee;
    }

    // This list is not taken over because of what it holds, so 250 still opens a table from the
    // earlier list. Under the new one it would be neither listed nor a multiple of 100.
    server.WriteConfig(R"({"bets": [50, 100]})");
    opener.Send(TableRequest("u", 2, "250"));
    EXPECT_THAT(opener.Take(), Contains(StartsWith("joined"))) << "the last good list stays";
    EXPECT_THAT(server.Audit().faults, ::testing::IsEmpty());
  }
}

TEST(Server, StakesGoBackWhenAnUnfinishedRoomEnds) {
  TestServer server({.referee = false});
  Pair table(server);
  table.ann.Send(net::CloseRoom{});
  EXPECT_THAT(table.ann.Post("game-bet-deduct", "gameRoom=t&bet=100"),
              HasSubstr(R"("success":"true")"));
  for (WirePhone* phone : {&table.ann, &table.bob}) phone->Send(net::Leave{});
  // The room outlives both players while their seats are held. At 149 s ann still lacks her 100,
  // and at 150 s the room ends and her gold returns to 2500.
  server.Advance(149);
  EXPECT_EQ(server.GoldOf(table.ann.user_id()), 2400);
  server.Advance(1);
  EXPECT_EQ(server.GoldOf(table.ann.user_id()), 2500);
}

TEST(Server, ARefereeTakesTheStakesAndACrashGivesThemBack) {
  TestServer server;
  Pair table(server);
  // Both phones report to the referee, which takes the stakes once the two are there: 2 times 100
  // on the tables.
  for (WirePhone* phone : {&table.ann, &table.bob}) phone->Send("event 1 0 t {}");
  server.Advance(5);
  EXPECT_THAT(table.bob.Take(), Contains(StartsWith("event 4 0 t ")));
  EXPECT_EQ(server.Audit().on_tables, 200);
  server.Stop();
  EXPECT_TRUE(table.ann.IsCutOff());
  // The refund is checked after a restart, so the record of the stakes has to outlive the stopped
  // server.
  server.Start();
  EXPECT_EQ(server.GoldOf(table.ann.user_id()), 2500);
}

TEST(Server, ASilentConnectionIsGivenUpWithinTenSeconds) {
  TestServer server({.referee = false});
  Pair table(server);
  BareSocket dawdler(server.Port());
  // The blank line that would end the request is missing, so the server is left waiting for the
  // rest.
  dawdler.Write("GET /ping HTTP/1.1\r\n");
  for (int second = 1; second <= 15; ++second) {
    table.bob.socket().SendPing();
    server.Beat();
    // Checks both sides of the limit: ann is still connected before the allowed number of silent
    // beats, and cut off from then on. Bob's ping before each beat keeps him.
    EXPECT_EQ(table.ann.IsCutOff(), second >= net::kSilentBeatsAllowed);
  }
  EXPECT_THAT(table.bob.Take(), ElementsAre(StartsWith("player_left")));
  dawdler.Read();
  EXPECT_TRUE(dawdler.HasEnded());
}

TEST(Server, APhoneThatDoesNotReadIsDroppedAndHoldsNobodyUp) {
  TestServer server({.referee = false});
  Pair table(server);
  const std::string content(16'000, 'x');
  bool dropped = false;
  // Bob does not read while up to 2000 events of 16,000 characters, about 32 MB, pile up for him.
  // Ann must get her own copy in each round, and the loop ends when she hears that bob has left.
  for (int sent = 0; sent < 2000 && !dropped; ++sent) {
    server.Advance(3);
    table.ann.Send("event 1 0 t " + content);
    const std::vector<std::string> frames = table.ann.Take();
    ASSERT_THAT(frames, Contains("event 1 1 t " + content));
    dropped = frames.back().starts_with("player_left");
  }
  EXPECT_TRUE(dropped);
}

TEST(Server, BadFramesAndRequestsAreRefused) {
  TestServer server;
  WirePhone phone(server);
  for (const char* frame : {"", "dance {}", "join {", "event 999 0 t x"}) {
    phone.Send(frame);
    EXPECT_THAT(phone.Take(), ElementsAre(StartsWith("refused"))) << frame;
  }
  // One byte above the limit ends the connection instead of bringing a refusal.
  phone.Send(std::string(net::kLargestRequest + 1, 'x'));
  EXPECT_TRUE(phone.IsCutOff());

  EXPECT_THAT(Exchange(server, "GET /ping HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(Exchange(server, "\x01 nonsense\r\n\r\n"), StartsWith("HTTP/1.1 400"));
  // The announced length is enough for a 413; no body is sent.
  EXPECT_THAT(Exchange(server, "POST /api/add-buddy HTTP/1.1\r\nContent-Length: 99999\r\n\r\n"),
              StartsWith("HTTP/1.1 413"));
}

TEST(Server, WhatCameThroughAProxyIsRemoteForTheSignInAndTheGuestLimit) {
  TestServer server({.config = R"({"guestsPerHour": 1})"});
  const net::Rpc test_sign_in =
      RpcRequest(Constants::CREATE_USER_PROFILE, {{"registerType", Constants::FbLogin},
                                                  {"facebookid", "ann"},
                                                  {"userName", "Ann"},
                                                  {"deviceId", "a"}});
  // Uses a new connection for each try, and counts it as a sign-in when the first frame says so.
  const auto signs_in = [&](const char* headers) {
    WirePhone phone(server, "", headers);
    phone.Send(test_sign_in);
    return phone.Take().front().starts_with(net::SignedIn::kName);
  };
  EXPECT_TRUE(signs_in(""));
  // The header's presence makes a client remote, even when it holds no address.
  for (const char* headers : {kFromAfar, "X-Forwarded-For: \r\n", "X-Forwarded-For: , \r\n"}) {
    EXPECT_FALSE(signs_in(headers)) << headers;
  }

  WirePhone far(server, "", kFromAfar);
  far.LogInAsGuest(1);
  far.Send(GuestLogin(2));
  EXPECT_THAT(far.Take(), ElementsAre(HasSubstr("Too many new accounts")));
  const std::string form = "registerType=Guest&deviceId=3";
  const std::string manage_user = "POST /api/manage-user HTTP/1.1\r\n" + std::string(kFromAfar) +
                                  "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" +
                                  form;
  // The guest limit is shared between sockets and web requests from one address, so the one
  // account made over the socket has used it up.
  EXPECT_THAT(Exchange(server, manage_user), HasSubstr("Too many new accounts"));
  // A local phone can still make a new guest, although the limit of one is reached for the remote
  // address.
  WirePhone near(server);
  near.LogInAsGuest(2);

  // The setting opens the test sign-in to remote clients without a restart.
  server.WriteConfig(R"({"testSignIn": true})");
  EXPECT_TRUE(signs_in(kFromAfar));
}

TEST(Server, OnlyRemoteClientsAreHeldToARate) {
  TestServer server;
  WirePhone near(server);
  WirePhone far(server, "", kFromAfar);
  for (int sent = 0; sent < 600; ++sent) {
    for (WirePhone* phone : {&near, &far}) phone->Send(net::Sync{});
  }
  EXPECT_FALSE(near.IsCutOff());
  EXPECT_TRUE(far.IsCutOff());

  const std::string ping = std::string("GET /ping HTTP/1.1\r\n") + kFromAfar + "\r\n";
  // Uses up the web allowance of the remote address; the next beat makes room for requests again.
  for (int sent = 0; sent < 1000; ++sent) Exchange(server, ping);
  EXPECT_THAT(Exchange(server, ping), StartsWith("HTTP/1.1 429"));
  server.Beat();
  EXPECT_THAT(Exchange(server, ping), StartsWith("HTTP/1.1 200"));
}

}  // namespace
}  // namespace tavlora::testing
