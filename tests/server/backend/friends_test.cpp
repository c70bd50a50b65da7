/*
 * Checks how players become buddies and who may challenge whom, asking from both sides and
 * comparing the answers. Ann and Bob signed in socially and are friends from the start, while the
 * guest has to share an unrefereed table with Ann before accepting her. A challenge between
 * friends goes out as a push to the one challenged.
 */
#include "core/records/http_replies.h"
#include "server/backend/backend_test.h"

namespace tavlora::server::backend {
namespace {

class FriendsTest : public BackendTest {
 protected:
  std::vector<UserId> List(const Player& player, const char* method) {
    std::vector<UserId> users;
    for (const auto& row : Get<std::vector<ModelJson::BuddyListResponseData>>(player, method)) {
      users.push_back(row.userId);
    }
    return users;
  }

  bool Accept(const Player& player, const Player& asker) {
    return Post<ModelJson::BuddyRemoveResult>(player, "add-buddy", "BuddyID=" + asker.id).success ==
           "true";
  }

  std::string Challenge(const Player& from, const Player& to, const char* code = "0123456") {
    // FromUserId names the player who is challenged; the sender is known by the token.
    return Verdict(from, "challangefriend",
                   {{"TableCode", code}, {"BetAmt", "200"}, {"FromUserId", to.id}});
  }

  Player ann = Social("Ann"), bob = Social("Bob"), guest = Guest("g");
};

TEST_F(FriendsTest, BuddiesAreMadeAtATableAndRemovedForBoth) {
  EXPECT_EQ(Verdict(guest, "buddyplayerdetails", {{"BuddyID", ann.id}}), "Player not found");
  EXPECT_FALSE(Accept(guest, ann));

  Seat({.refereed = true}, {&ann, &guest});
  EXPECT_FALSE(Accept(guest, ann)) << "nobody can have asked";

  Seat({.refereed = false}, {&ann, &guest});
  const auto card = [&] {
    return *Post<ModelJson::PlayerGamePlayerResult>(guest, "get-buddy-detail", "BuddyID=" + ann.id)
                .data;
  };
  EXPECT_EQ(card().isCanBuddy, "True");
  EXPECT_NE(Verdict(guest, "addbuddy", {{"BuddyID", ann.id}}), "accepted");
  EXPECT_FALSE(Accept(guest, guest));
  // Nothing here has Ann ask first; sitting together at the unrefereed table is enough. The buddy
  // is stored for both, so Ann's list holds the guest although she made no call.
  EXPECT_TRUE(Accept(guest, ann));
  EXPECT_EQ(card().isCanBuddy, "False");

  // Away from the table the card can still be read, since the two are buddies by now.
  guest.live = {};
  EXPECT_EQ(card().userName, "Ann");
  EXPECT_THAT(List(ann, "buddylist"), ElementsAre(guest.id));
  EXPECT_EQ(Verdict(guest, "removebuddy", {{"BuddyID", ann.id}}), "accepted");
  EXPECT_THAT(List(ann, "buddylist"), IsEmpty());
}

TEST_F(FriendsTest, AChallengeReachesFriendsOnly) {
  EXPECT_THAT(List(ann, "facebookfriendlist"), ElementsAre(bob.id));
  EXPECT_THAT(List(guest, "facebookfriendlist"), IsEmpty());
  EXPECT_NE(Challenge(guest, ann), "accepted");
  EXPECT_NE(Challenge(ann, ann), "accepted");
  EXPECT_EQ(Challenge(ann, bob, "visit me"), "Invalid code");
  EXPECT_THAT(effects.pushes, IsEmpty());

  EXPECT_EQ(Challenge(ann, bob), "accepted");
  ASSERT_EQ(effects.pushes.size(), 1u);
  EXPECT_EQ(effects.pushes[0].to, bob.id);
  EXPECT_EQ(effects.pushes[0].data.size(), 1u);
  // UserName comes from Ann's account, as Challenge sends no name.
  EXPECT_THAT(effects.pushes[0].data.Get("challenge").str(),
              HasSubstr(R"("TableCode":"0123456","BetAmt":"200","UserName":"Ann")"));
}

}  // namespace
}  // namespace tavlora::server::backend
