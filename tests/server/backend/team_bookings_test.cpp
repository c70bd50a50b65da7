/*
 * Covers how pairs of partners are put together and how two pairs come to share a four-seat room.
 * A player who books with "play" gets a room name and a share code, and the partner joins with
 * that code. Rooms are matched by variant and bet, and a booking holds its place only while its
 * players are around, which the last test steers through the clock and the list of live tables.
 */
#include "core/records/rpc_data.h"
#include "server/backend/backend_test.h"

namespace tavlora::server::backend {
namespace {

using ModelJson::TeamUpData;

class TeamBookingsTest : public BackendTest {
 protected:
  TeamUpData Play(const Player& player, const char* variant, const char* bet) {
    return Get<TeamUpData>(player, "team-up-room",
                           {{"gameVariation", variant}, {"bet", bet}, {"playerAction", "play"}});
  }

  static StringMap Joining(const json::Text& code) {
    // The partner names no bet; the variant and the bet come from the booking behind the code.
    return {{"bet", std::nullopt}, {"playerAction", "join"}, {"shareCode", code}};
  }

  Player a = Guest("a"), b = Guest("b"), c = Guest("c"), d = Guest("d");
};

TEST_F(TeamBookingsTest, TwoPairsWithOneVariantAndBetShareARoom) {
  const TeamUpData first = Play(a, "Quick", "500");
  EXPECT_NE(Play(b, "Master", "500").RoomName, first.RoomName);
  EXPECT_NE(Play(b, "Quick", "200").RoomName, first.RoomName);
  const TeamUpData second = Play(b, "Quick", "500");
  EXPECT_EQ(second.RoomName, first.RoomName);
  EXPECT_NE(second.ShareCode, first.ShareCode);
  // Two pairs already fill the first room, so a third with the same variant and bet is given
  // another.
  EXPECT_NE(Play(c, "Quick", "500").RoomName, first.RoomName);

  const auto joined = Get<TeamUpData>(c, "team-up-room", Joining(first.ShareCode));
  EXPECT_THAT((std::vector{joined.RoomName, joined.GameVariation, joined.Bet}),
              ElementsAre(first.RoomName, "Quick", "500"));
  EXPECT_EQ(backend->DescribeSeat(c.id, {.name = first.RoomName}, now)->share_code,
            first.ShareCode.str());
  EXPECT_EQ(Verdict(d, "team-up-room", Joining(first.ShareCode)), "This team is already complete");
  EXPECT_EQ(Verdict(d, "team-up-room", Joining("nothing")), "Invalid code");

  // The bet is 500, so a guest who starts with 499 is one short and is turned away even with a
  // valid code.
  Configure(R"({"startingGold": 499})");
  EXPECT_EQ(Verdict(Guest("poor"), "team-up-room", Joining(second.ShareCode)), "Please Buy Gold");
}

TEST_F(TeamBookingsTest, APairThatIsGoneFreesItsPlace) {
  const TeamUpData stays = Play(a, "Classic", "100");
  const TeamUpData gone = Play(b, "Classic", "100");
  now += 1min;
  // After a minute Ann's pair is kept because she sits at a live table. Bob is at none, so his
  // code lapses and his place goes to the next pair.
  c.live.team_tables = {{.name = stays.RoomName, .players = {a.id}}};
  EXPECT_EQ(Verdict(c, "team-up-room", Joining(gone.ShareCode)), "Invalid code");
  EXPECT_EQ(Play(c, "Classic", "100").RoomName, stays.RoomName);
  // A closed table takes no further pair, even though it still has the same variant and bet.
  c.live.team_tables[0].open = false;
  EXPECT_NE(Play(c, "Classic", "100").RoomName, stays.RoomName) << "its match has started";
}

}  // namespace
}  // namespace tavlora::server::backend
