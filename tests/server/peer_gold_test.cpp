#include <gmock/gmock.h>

#include <deque>

#include "support/room_requests.h"
#include "support/wire_phone.h"

namespace tavlora::testing {
namespace {

using server::backend::Gold;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Gold kOpeningGold = 2500;
constexpr char kAccepted[] = R"("success":"true")";

// A table without a referee, at which the phones pay their stakes and claim the pot themselves.
// Every test ends with all rooms gone and the ledger balanced.
class PeerGold : public ::testing::Test {
 protected:
  ~PeerGold() override {
    for (WirePhone& phone : phones) phone.Send(net::Leave{});
    server.Advance(200);
    EXPECT_EQ(server.RoomCount(), 0);
    const server::backend::Audit audit = server.Audit();
    EXPECT_THAT(audit.faults, IsEmpty());
    EXPECT_EQ(audit.on_tables, 0);
    for (WirePhone& phone : phones) EXPECT_GE(server.GoldOf(phone.user_id()), 0);
  }

  WirePhone& SitDown(const net::Join& table) {
    WirePhone& phone = phones.emplace_back(server);
    phone.LogInAsGuest(static_cast<int>(phones.size()));
    Join(phone, table);
    return phone;
  }

  void Join(WirePhone& phone, const net::Join& table) {
    phone.Send(table);
    phone.Take();
  }

  static std::string Pay(WirePhone& phone, const std::string& room = "t") {
    return phone.Post("game-bet-deduct", "bet=100&gameRoom=" + room);
  }

  static std::string Claim(WirePhone& phone, Gold asked, const std::string& room = "t") {
    return phone.Post("game-winner", "gameRoom=" + room + "&winningBet=" + std::to_string(asked));
  }

  std::vector<Gold> Gains() {
    std::vector<Gold> gains;
    for (WirePhone& phone : phones) gains.push_back(server.GoldOf(phone.user_id()) - kOpeningGold);
    return gains;
  }

  TestServer server{{.referee = false}};
  std::deque<WirePhone> phones;
};

TEST_F(PeerGold, AStakeGoesBackAtOnceToWhoeverLosesTheSeatBeforeTheStart) {
  const net::Join table = TableRequest("t", 4);
  WirePhone& ann = SitDown(table);
  WirePhone& bob = SitDown(table);
  WirePhone& cem = SitDown(table);
  WirePhone& dan = SitDown(table);
  for (WirePhone* phone : {&ann, &bob, &cem, &dan}) EXPECT_THAT(Pay(*phone), HasSubstr(kAccepted));
  cem.Send(net::Leave{});
  Join(dan, TableRequest("elsewhere", 2));
  EXPECT_THAT(Gains(), ElementsAre(-100, -100, 0, 0));

  // One who comes back before the start pays again.
  bob.Send(net::Leave{});
  Join(bob, table);
  EXPECT_THAT(Pay(bob), HasSubstr(kAccepted));
  EXPECT_THAT(Gains(), ElementsAre(-100, -100, 0, 0));

  ann.Send(net::CloseRoom{});
  EXPECT_THAT(Claim(ann, 400), HasSubstr(kAccepted));
  EXPECT_THAT(Gains(), ElementsAre(100, -100, 0, 0));
}

}  // namespace
}  // namespace tavlora::testing
