/*
 * Plays refereed tables through the server with phones that log in, join and send frames, and
 * checks where the gold goes when a stake cannot be paid or a table breaks. WireTables holds the
 * server and the phones, and Gains answers in the order of the logins. The tests advance the
 * server's clock to let joins, stakes and the fault take effect before they read what the phones
 * were told.
 */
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

// An event frame begins with its code, its sender and the kind of its content. Sender 0 is the
// server, since actors count from 1.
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

  // A second connection with ann's token withdraws 2450 while the first keeps her seat. What
  // remains is less than the stake of 100.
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
  // Ann is short of her withdrawal but paid no stake; bob and cem paid 100 each.
  EXPECT_THAT(tables.Gains(), ElementsAre(-2450, -100, -100));
}

TEST(RefereedGold, AFaultClosesItsTableAloneAndGivesItsStakesBack) {
  WireTables tables;
  for (const char* name : {"a", "b", "c"}) {
    // Phones 0 and 1 sit at a, 2 and 3 at b, 4 and 5 at c.
    for (int seat = 0; seat < 2; ++seat) SitDown(tables, tables.LogIn(), TableRequest(name, 2));
  }
  tables.server.Advance(1);
  for (WirePhone& phone : tables.phones) phone.Take();
  EXPECT_EQ(tables.server.Audit().on_tables, 600);

  tables.server.BreakDie();
  const std::string roll = net::WriteEvent(Constants::SEND_DICE_NUMBER, std::string("{}"));
  // Both roll, so whichever of them is on turn meets the broken die.
  for (const int at_b : {2, 3}) tables.phones[at_b].Send(roll);
  tables.server.Advance(1);
  for (const int at_b : {2, 3}) {
    const std::vector<std::string> told = tables.phones[at_b].Take();
    EXPECT_THAT(told, Contains(HasSubstr("Something went wrong at this table")));
    EXPECT_THAT(told, Contains("left {}"));
  }
  EXPECT_THAT(tables.Gains(), ElementsAre(-100, -100, 0, 0, -100, -100));

  for (const int elsewhere : {0, 1, 4, 5}) tables.phones[elsewhere].Send(roll);
  for (const int elsewhere : {0, 1, 4, 5}) {
    EXPECT_THAT(tables.phones[elsewhere].Take(),
                Contains(StartsWith(EventStart(Constants::RESPONSE_DICE_NUMBER))));
  }
  EXPECT_EQ(tables.server.RoomCount(), 2);
}

}  // namespace
}  // namespace tavlora::testing
