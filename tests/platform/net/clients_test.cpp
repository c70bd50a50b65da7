/*
 * Runs the room, push and HTTP clients against a test server and compares what their listeners
 * hear with an expected list. The fixture is itself the listener: each callback adds a line to a
 * story, and Settle lets server and client work until both are quiet, then hands the story over
 * and empties it. Requests only start something, so a result can be checked after the next Settle.
 * A WirePhone plays a second player by sending frames directly.
 */
#include <gmock/gmock.h>

#include "platform/net/http_client.h"
#include "platform/net/network.h"
#include "platform/net/push_client.h"
#include "platform/net/reachability.h"
#include "server/net/traffic.h"
#include "support/engine_test.h"
#include "support/room_requests.h"
#include "support/wire_phone.h"

namespace tavlora::net {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TableRequest;
using Story = std::vector<std::string>;

class ClientsTest : public testing::EngineTest, RoomListener, PushListener {
 protected:
  ClientsTest() {
    rooms().SetEventHook([this](EventCode code, const EventContent&, int sender) {
      // The scene's name follows without a space, so an event also shows which scene was current
      // when it was heard. In most stories that name is empty.
      Note("event " + std::to_string(code) + " from " + std::to_string(sender) + Scenes::Current());
    });
  }

  RoomClient& rooms() { return network->rooms(); }

  // What the listeners hear until the server has nothing more to say.
  Story Settle() {
    // A frame may let a listener send something new, as on_joined can, so one round is not enough.
    // The loop ends when nothing has arrived and nothing was sent since the last CatchUp.
    do {
      network->connection().CatchUp();
      while (Unanswered::Any()) {
        // The server answers while it is polled, so waiting for a reply without this would not
        // end.
        server.Poll();
        engine.ServeEvents();
      }
      Frame();
    } while (network->connection().HasArrivals() || network->connection().HasSentSinceCatchUp());
    return std::exchange(story_, {});
  }

  Story Call(const Rpc& rpc) {
    EXPECT_TRUE(rooms().WebRpc(rpc.name, rpc.parameters));
    return Settle();
  }

  void LogIn() {
    rooms().Reconnect();
    Settle();
    Call(testing::GuestLogin(1));
  }

  // Does not settle, so a test can send more right behind the join.
  void Sit(const std::string& table) {
    const Join join = TableRequest(table, 4);
    EXPECT_TRUE(rooms().JoinOrCreateRoom(join.name, *join.create, join.lobby));
  }

  // Settling discards the story, so notices that matter must be checked before this call.
  Result<std::string> Await(const HttpRequest& request) {
    Settle();
    return request.Reply();
  }

  testing::TestServer server{{.referee = false}};
  // Declared after the server because it needs the address, and therefore destroyed before it.
  // Being optional, it can be replaced within a test to act as a new run over the same folder.
  std::optional<Network> network{std::in_place, server.Url(), "v2.1", folder.path()};
  std::function<void()> on_joined = [] {};

 private:
  void Note(std::string line) { story_.push_back(std::move(line)); }
  void OnConnectedToMaster() override { Note("ready"); }
  void OnConnectionFail(DisconnectCause) override { Note("lost"); }
  void OnDisconnected() override { Note("disconnected"); }
  void OnCreatedRoom() override { Note("created"); }
  // The note comes first, so whatever on_joined causes is heard after it.
  void OnJoinedRoom() override { Note("joined " + rooms().Room().name), on_joined(); }
  void OnLeftRoom() override { Note("left"); }
  void OnJoinRoomFailed(const JoinError& error) override { Note(std::to_string(error.code)); }
  void OnRandomJoinFailed(const JoinError&) override { Note("no match"); }
  void OnCreateRoomFailed(const JoinError&) override { Note("not created"); }
  void OnPlayerEntered(const PlayerInfo& player) override { Note(player.properties.Get("name")); }
  void OnPlayerActivityChanged(const PlayerInfo& p) override { Note(p.inactive ? "away" : "back"); }
  void OnWebRpcResponse(const std::string& reply) override { Note(reply); }
  // Keeps the first key alone, so the data must not be empty.
  void OnPushMessage(const json::StringMap& data) override { Note(data.begin()->first); }

  Story story_;
};

TEST_F(ClientsTest, RequestsAreRefusedUntilReadyAndEachFailureHasItsNotice) {
  EXPECT_TRUE(rooms().Connect("v2.1"));
  // Every call is tried, since || stops only at one that returns true.
  EXPECT_FALSE(rooms().Reconnect() || rooms().JoinRoom("t") || rooms().WebRpc("betlist", ""));
  EXPECT_THAT(Settle(), ElementsAre("ready"));
  Sit("t");
  // Nobody has logged in yet, so the server refuses the room.
  EXPECT_THAT(Settle(), ElementsAre("not created"));

  Call(testing::GuestLogin(1));
  EXPECT_TRUE(rooms().JoinRandomRoom("nowhere", 2));
  // The random join is still unanswered, and a second join is refused meanwhile.
  EXPECT_FALSE(rooms().JoinRoom("t"));
  EXPECT_THAT(Settle(), ElementsAre("no match"));
  rooms().JoinRoom("t");
  // Room t was never created, so the join fails and its error code is noted.
  EXPECT_THAT(Settle(), ElementsAre("32758"));

  server.Stop();
  EXPECT_THAT(Settle(), ElementsAre("lost", "disconnected"));
  rooms().Reconnect();
  // There was no connection to lose this time, so only the second notice comes.
  EXPECT_THAT(Settle(), ElementsAre("disconnected"));
}

TEST_F(ClientsTest, AJoinRightAfterALeaveHearsNothingOfTheOldRoom) {
  LogIn();
  Sit("old");
  EXPECT_THAT(Settle(), ElementsAre("created", "joined old"));
  testing::WirePhone other(server);
  other.LogInAsGuest(2);
  other.Send(Join{"old", {{"name", "Bob"}}});
  other.Send("event 3 0 n ");
  // The frame was sent with 0 as its sender, yet it is heard as coming from player 2.
  EXPECT_THAT(Settle(), ElementsAre("Bob", "event 3 from 2"));

  // Sent before the leave, so it can still be under way when the room changes; the story below
  // must not contain it.
  other.Send("event 4 0 n ");
  rooms().LeaveRoom();
  Sit("new");
  // Set while the join is still unanswered, and yet it has to reach the new room.
  rooms().SetPlayerProperties({{"name", "Ann"}});
  EXPECT_THAT(Settle(), ElementsAre("left", "created", "joined new"));
  // Empties what the other phone has received so far, so the last check sees only the new room.
  other.Take();
  other.Send(Join{"new"});
  EXPECT_THAT(other.Take(), Contains(HasSubstr(R"({"name":"Ann"})")));
}

TEST_F(ClientsTest, WhatArrivesBehindAJoinWaitsForTheSceneThatTheJoinLoads) {
  LogIn();
  const std::string scene = Template("Table", "Scene {}");
  Scenes::Register(scene, [](const Object&) {});
  on_joined = [&] { Scenes::Load(scene); };
  Sit("t");
  // Goes out right behind the join request, so the event comes back close after the join. It must
  // be heard in the loaded scene, not in the one before.
  network->connection().Send(WriteEvent(4, {}));
  EXPECT_THAT(Settle(), ElementsAre("created", "joined t", "event 4 from 1" + scene));
}

TEST_F(ClientsTest, TheSeatAndTheLoginOutlastTheNetworkAndTheRun) {
  LogIn();
  Sit("t");
  Settle();
  rooms().CloseRoom();
  Settle();
  network->Switch(false);
  EXPECT_THAT(Settle(), ElementsAre("lost", "disconnected"));
  EXPECT_FALSE(IsNetworkReachable() || rooms().InRoom());
  EXPECT_FALSE(Await(HttpRequest::Get(server.Url() + "/ping")));

  // Destroys the old network before building the new one, so only the folder and the server carry
  // anything over. The constructor's event hook is not set again.
  network.emplace(server.Url(), "v2.1", folder.path());
  rooms().Reconnect();
  Settle();
  // There was no new login, and the room was closed earlier, yet the player gets the old seat
  // back.
  rooms().RejoinRoom("t");
  EXPECT_THAT(Settle(), ElementsAre("joined t"));
  EXPECT_TRUE(rooms().IsMasterClient());
}

TEST_F(ClientsTest, ALoginOverHttpCountsForTheRoomConnectionAndItsPushes) {
  rooms().Reconnect();
  Settle();
  json::StringMap form = testing::GuestFields(1);
  // The login goes over HTTP alone; the room connection sends none, and still may create a room
  // below.
  EXPECT_TRUE(Await(HttpRequest::Post(server.Url() + "/api/manage-user", form)));
  Sit("t");
  EXPECT_THAT(Settle(), ElementsAre("created", "joined t"));

  const auto social_login = [](const char* device) {
    return testing::RpcRequest(Constants::CREATE_USER_PROFILE,
                               {{"registerType", Constants::FbLogin},
                                {"facebookid", "1"},
                                {"userName", "Ann"},
                                {"deviceId", device}});
  };
  Call(social_login("this phone"));
  // The same account logs in from a second device, which makes the server push a message to the
  // first. The reply to the first login was already taken by Call.
  testing::WirePhone(server).Send(social_login("another phone"));
  EXPECT_THAT(Settle(), ElementsAre("jsondata"));
}

TEST_F(ClientsTest, HttpTakesWebAddressesOnlyAndShowsTheTokenToOurServerAlone) {
  EXPECT_FALSE(Await(HttpRequest::Get("file:///etc/hostname")));
  EXPECT_FALSE(Await(HttpRequest::Get(server.Url() + "/no-such-page")));

  LogIn();
  Sit("t");
  Settle();
  const json::StringMap bet{{"gameRoom", "t"}, {"bet", "100"}};
  const std::string same_server_by_another_name =
      "http://localhost:" + std::to_string(server.Port());
  const auto pays = [&](const std::string& address) {
    const auto reply = Await(HttpRequest::Post(address + "/api/game-bet-deduct", bet));
    return reply && reply->find(R"("success":"true")") != std::string::npos;
  };
  // The host name differs although the server is the same, so no token is sent and the bet is
  // refused. This goes first, so the refusal cannot come from a bet already paid.
  EXPECT_FALSE(pays(same_server_by_another_name));
  EXPECT_TRUE(pays(server.Url()));
}

TEST_F(ClientsTest, AReplyThatIsTooLargeIsGivenUp) {
  struct Gusher final : server::TrafficHandler {
    void Connected(server::PhoneId, const std::string&) override {}
    void Received(server::PhoneId, std::string_view) override {}
    void Disconnected(server::PhoneId) override {}
    void Serve(server::WebRequest request, std::function<void(server::WebReply)> answer) override {
      // The path gives the size of the body: /4000000 is answered with four million bytes.
      answer({.body = std::string(std::stoul(request.target.substr(1)), 'x')});
    }
  };
  // Static, because the server belongs to the fixture and outlives the locals of the test.
  static Gusher gusher;
  server.Intercept(gusher);
  EXPECT_EQ(Await(HttpRequest::Get(server.Url() + "/4000000"))->size(), 4'000'000u);
  EXPECT_EQ(Await(HttpRequest::Get(server.Url() + "/5000000")).error(), "The reply is too large");
}

}  // namespace
}  // namespace tavlora::net
