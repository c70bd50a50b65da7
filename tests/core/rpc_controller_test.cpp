/*
 * Tests how remote calls are queued, sent, answered and refused, and which messages end the
 * session. Accepted replies reach story through Noting and refusals through the Refused signal, so
 * one list shows both in order. Scene checks tell whether the player was sent to the login.
 */
#include "core/connected_test.h"

namespace tavlora::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RpcTest : public ConnectedTest {
 protected:
  // The signal is connected ahead of LogIn, so a refusal during the login would be recorded too.
  RpcTest() {
    RPCController::Refused.Connect(scope, [this](const auto& method, const auto& message) {
      story.push_back(method + ": " + message);
    });
    LogIn();
  }

  // Drops the reply's contents, since these tests only ask whether and when a callback ran.
  auto Noting(const std::string& line) {
    return [note = Note(line)](const auto&) { note(); };
  }
};

TEST_F(RpcTest, CallsMadeOfflineGoOutOnceAndInOrderToTheLatestCallback) {
  network.Switch(false);
  Settle();
  rpc.GetBetList(Noting("replaced"));
  rpc.GetVideoBonusGold(Noting("bonus"));
  // The second request for the list replaces the callback but keeps the first one's place in the
  // queue, hence "bets" before "bonus".
  rpc.GetBetList(Noting("bets"));
  Pass(12);
  network.Switch(true);
  Pass(5);
  Settle();
  EXPECT_THAT(story, ElementsAre("bets", "bonus"));
}

TEST_F(RpcTest, ACallThatTheConnectionTookWithItIsReportedAndNotSentAgain) {
  rpc.GetBetList(Noting("bets"));
  server.Stop();
  Settle();
  server.Start();
  // Connecting again must not resend the lost call, or "bets" would follow the report.
  manager.ConnectToPhoton();
  Settle();
  EXPECT_THAT(story, ElementsAre("betlist: No Internet Connection"));
}

TEST_F(RpcTest, OnlyAnAcceptedReplyOfTheRightShapeReachesItsCallback) {
  rpc.GetBetList(Noting("bets"));
  rpc.UpdateUserDataOnLobbyLoad({}, Noting("profile"));
  // Only two of the eight replies leave a trace. A refused list reports its message yet keeps the
  // callback, which the last row then reaches although its method is written in other case. The
  // refused poll stays silent.
  for (const char* reply :
       {"", "{", R"({"Status":true,"Method":"unknown"})", R"({"Status":true,"Method":"betlist"})",
        R"({"Status":true,"Method":"betlist","Data":{"BetAmt":"1"}})",
        R"({"Status":false,"Method":"getuserdata","Message":"Busy"})",
        R"({"Status":false,"Method":"betlist","Message":"No","Data":[]})",
        R"({"Status":true,"Method":"BetList","Data":[]})"}) {
    rpc.WebRpcResponse(reply);
  }
  EXPECT_THAT(story, ElementsAre("betlist: No", "bets"));
  EXPECT_FALSE(Scenes::IsLoadRequested());
}

TEST_F(RpcTest, ThePollAfterALogoutOpensTheLoginScene) {
  rpc.LogoutUser({});
  rpc.UpdateUserDataOnLobbyLoad({}, Noting("profile"));
  Settle();
  EXPECT_THAT(story, IsEmpty());
  EXPECT_EQ(Scenes::Current(), "Login");
  EXPECT_EQ(SettingsStore::GetString("LogoutMessage"), "You have logout successfully");
}

TEST_F(RpcTest, AChallengeLogsNobodyOutAndAnyEnvelopeDoes) {
  RPCController::ChallengeReceived.Connect(
      scope, [this](const auto& challenge) { story.push_back(challenge.TableCode); });
  rpc.OnMessageReceived({{"challenge", R"({"TableCode":"1234567"})"}});
  rpc.OnMessageReceived({{"jsondata", "not an envelope"}});
  EXPECT_THAT(story, ElementsAre("1234567"));
  EXPECT_FALSE(Scenes::IsLoadRequested());

  rpc.OnMessageReceived({{"jsondata", R"({"Status":false,"Data":{"Msg":"Bye"}})"}});
  // The load is only requested by the message and takes effect in a frame.
  Frame();
  EXPECT_EQ(Scenes::Current(), "Login");
  EXPECT_EQ(SettingsStore::GetString("LogoutMessage"), "Bye");
}

}  // namespace
}  // namespace tavlora::testing
