#include <gmock/gmock.h>

#include "platform/net/frames/event.h"
#include "support/room_requests.h"
#include "support/wire_tables.h"

namespace tavlora::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

std::string EventStart(int code) { return "event " + std::to_string(code) + " 0 t "; }

// Sits down at a refereed table and shows the game scene, as the game does.
void SitDown(WireTables& tables, WirePhone& phone, const net::Join& table) {
  tables.Join(phone, table);
  phone.Send(net::WriteEvent(Constants::SEND_GAME_INIT, std::string("{}")));
}

TEST(RefereedGold, WhoCannotPayWhenTheTableFillsLosesTheSeatAndTheOthersWaitOn) {
  WireTables tables;
  const net::Join table = TableRequest("t", 2);
  WirePhone& ann = tables.LogIn();
  WirePhone& bob = tables.LogIn();
  WirePhone& cem = tables.LogIn();
  SitDown(tables, ann, table);
  tables.server.Advance(1);

  WirePhone elsewhere(tables.server, ann.token());
  elsewhere.Send(RpcRequest(
      Constants::GOLD_WITHDRAWAL_REQUEST,
      {{"gold", "2450"}, {"msg", "ann@example.com"}, {"paymentMethod", "Bank transfer"}}));
  SitDown(tables, bob, table);
  tables.server.Advance(1);
  const std::vector<std::string> told_ann = ann.Take();
  EXPECT_THAT(told_ann, Contains(StartsWith(EventStart(Constants::RECIEVE_NO_PLAYER_FOUND_MSG) +
                                            R"({"Msg":"Please Buy Gold"})")));
  EXPECT_THAT(told_ann, Contains("left {}"));
  const std::vector<std::string> told_bob = bob.Take();
  EXPECT_THAT(told_bob,
              Not(Contains(StartsWith(EventStart(Constants::RECIEVE_NO_PLAYER_FOUND_MSG)))));
  EXPECT_THAT(told_bob, Not(Contains("left {}")));

  SitDown(tables, cem, table);
  tables.server.Advance(1);
  EXPECT_THAT(bob.Take(), Contains(StartsWith(EventStart(Constants::SET_TURN))));
  EXPECT_THAT(tables.Gains(), ElementsAre(-2450, -100, -100));
}

}  // namespace
}  // namespace tavlora::testing
