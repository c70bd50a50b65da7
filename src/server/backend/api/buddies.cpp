/*
 * Answers requests about friends, buddies and challenges. A handler that concerns another player
 * starts with Meet, which loads both accounts, works out what ties them and refuses strangers. The
 * handler then demands the particular tie it needs, changes the friendship or leaves a push in the
 * call's effects, and replies. Player details are built by Card and lists by Rows.
 */
#include "platform/json/json.h"
#include "server/backend/api/handlers.h"

namespace tavlora::server::backend::api {
namespace {

constexpr std::size_t kTableCodeLength = 7;

// The caller, and the player whom a request is about.
struct Acquaintance {
  Account me;
  Account other;
  bool buddies = false;
  bool social_friends = false;
  bool at_one_table = false;
};

// A stranger is refused exactly as an id that nobody has.
Acquaintance Meet(const Call& call, std::string_view key) {
  // Braces evaluate from left to right, so a caller who is not logged in is told so before the
  // other id is looked up.
  Acquaintance pair{call.Me(), call.services.accounts.Get(call.Field(key))};
  const bool same = pair.me.id == pair.other.id;
  const std::optional<Table>& table = call.caller.live.table;
  pair.buddies = call.services.friends.AreBuddies(pair.me.id, pair.other.id);
  pair.social_friends = Friends::AreSocialFriends(pair.me, pair.other);
  // Both seats are checked, and the caller is not a companion of their own: asking about oneself
  // passes the test below through `same`, with this flag false.
  pair.at_one_table = !same && table && table->Seats(pair.me.id) && table->Seats(pair.other.id);
  Require(same || pair.buddies || pair.social_friends || pair.at_one_table, "Player not found");
  return pair;
}

const char* Flag(bool value) { return value ? "True" : "False"; }

ModelJson::PlayerDetailsGamePlay Card(const Call& call, const Acquaintance& pair) {
  const Account& shown = pair.other;
  const auto country = call.services.pictures.CountryOf(shown);
  // A buddy request is offered only to someone at the same table who is not a buddy yet, which
  // matches the first thing AcceptBuddy demands.
  return {.player2Win = std::to_string(shown.won_two),
          .winRate = shown.WinRate(),
          .countryName = country.CountryName,
          .countryFlag = country.CountryFlag,
          .isCanBuddy = Flag(pair.at_one_table && !pair.buddies),
          .isDirectBuddy = Flag(pair.social_friends),
          .userName = shown.name,
          .level = shown.Level(),
          .totalEarning = std::to_string(shown.earned),
          .gold = std::to_string(shown.gold),
          .playerId = shown.PlayerId(),
          .league = shown.League(),
          .gamesWon = std::to_string(shown.Won()),
          .player4Win = std::to_string(shown.won_four)};
}

template <class Row>
json::Any Rows(const Call& call, const std::vector<UserId>& users) {
  // Row is filled by position, so both list records must begin with the id, social id, name and
  // avatar in this order.
  std::vector<Row> rows;
  for (const UserId& user : users) {
    // Get refuses an unknown id, so a single missing account would fail the whole list instead of
    // being skipped.
    const Account account = call.services.accounts.Get(user);
    // The social id is all that the test sign-in asks for, so it stays with its owner.
    rows.push_back({account.id, "", account.name, Pictures::AvatarAddress(account.avatar)});
  }
  return json::ToAny(rows);
}

json::Any SetBuddies(const Call& call, Acquaintance pair, bool buddies) {
  Friends& friends = call.services.friends;
  buddies ? friends.AddBuddies(pair.me.id, pair.other.id)
          : friends.RemoveBuddies(pair.me.id, pair.other.id);
  // The pair was read before the change, so it is updated by hand for the card. After adding a
  // buddy at the table isCanBuddy turns to False, and after removing one there it turns back to
  // True.
  pair.buddies = buddies;
  return json::ToAny(ModelJson::BuddyRemoveResult{"true", "", Card(call, pair)});
}

}  // namespace

json::Any SocialFriendList(Call& call) {
  return Rows<ModelJson::FreindListResponseData>(call,
                                                 call.services.friends.SocialFriends(call.Me()));
}

json::Any BuddyList(Call& call) {
  return Rows<ModelJson::BuddyListResponseData>(call, call.services.friends.Buddies(call.Me().id));
}

json::Any BuddyPlayerDetails(Call& call) { return json::ToAny(Card(call, Meet(call, "BuddyID"))); }

json::Any GetBuddyDetail(Call& call) {
  // The same card as BuddyPlayerDetails gives, but wrapped in a result record.
  return json::ToAny(ModelJson::PlayerGamePlayerResult{Card(call, Meet(call, "BuddyID"))});
}

// The answer to a request made at the table, which no referee passes on.
json::Any AcceptBuddy(Call& call) {
  const Acquaintance pair = Meet(call, "BuddyID");
  // Has to come before the next check: at_one_table is true only when the caller has a live table,
  // which the next line dereferences.
  Require(pair.at_one_table, "This player is not at your table");
  Require(!call.caller.live.table->refereed, "No buddy request can be made at this table");
  return SetBuddies(call, pair, true);
}

// Without asking, which only friends may do.
json::Any AddBuddy(Call& call) {
  const Acquaintance pair = Meet(call, "BuddyID");
  Require(pair.social_friends, "Please send this player a buddy request");
  return SetBuddies(call, pair, true);
}

json::Any RemoveBuddy(Call& call) {
  const Acquaintance pair = Meet(call, "BuddyID");
  Require(pair.buddies, "This player is not your buddy");
  return SetBuddies(call, pair, false);
}

// Despite its name, "FromUserId" is the player who is challenged.
json::Any ChallengeFriend(Call& call) {
  const Acquaintance pair = Meet(call, "FromUserId");
  const std::string& code = call.Field("TableCode");
  // A bet that cannot be read becomes 0 and is then refused by the check that it is above zero.
  const int bet = ParseDecimal(call.Field("BetAmt")).value_or(0);
  Require(pair.buddies || pair.social_friends, "You can only challenge friends and buddies");
  Require(code.size() == kTableCodeLength && ParseDecimal<unsigned>(code), "Invalid code");
  // The stake is only compared with the caller's gold, and none is taken here. With 500 gold, a
  // bet of 500 passes and 501 is refused.
  Require(bet > 0 && bet <= pair.me.gold, "Please Buy Gold");
  const ModelJson::ChallengeFreindNotificationResponseData challenge{
      code, std::to_string(bet), pair.me.name, Pictures::AvatarAddress(pair.me.avatar)};
  // Set only after every check has passed, so a refused challenge leaves no push behind. The
  // assignment replaces any pushes already in the call.
  call.effects.pushes = {{pair.other.id, {{"challenge", json::Write(challenge)}}}};
  return json::ToAny(ModelJson::ChallengeFreind{true, "Challenge sent"});
}

}  // namespace tavlora::server::backend::api
