/*
 * Handles the requests that move gold: stakes, winnings, withdrawals and referral bonuses. Each
 * handler identifies the player through Me() and checks the request against what the server knows,
 * then leaves the move to Matches or to the ledger. The stake and win handlers call Me() again
 * after the move, so that Totals reports the new balance.
 */
#include "core/constants/names.h"
#include "platform/json/decimal.h"
#include "platform/json/json.h"
#include "server/backend/api/handlers.h"

namespace tavlora::server::backend::api {
namespace {

constexpr std::size_t kLongestEmail = 254;

const Table& NamedTable(const Call& call, const Account& me) {
  const std::optional<Table>& table = call.caller.live.table;
  // The order matters: without a table the later tests must not run. The name in the request only
  // has to agree with the caller's live table; it never selects another one. The result is a
  // reference to that live table, not a copy.
  Require(table && table->name == call.Field("gameRoom") && table->Seats(me.id),
          "You are not at this table");
  return *table;
}

// The claimer and, at a team table, the partner who plays on.
std::vector<UserId> WinningSide(const Call& call, const Table& table, const UserId& me) {
  // The claimer is always first, and is the whole side at any table that is not a team table.
  std::vector<UserId> side{me};
  if (table.kind != constants::Names::GAMETYPE_TEAM_UP) return side;
  const TeamBookings& bookings = call.services.team_bookings;
  const std::string team = bookings.ShareCode(me, table.name);
  for (const UserId& user : table.players) {
    // With players 1 and 2 on one share code and 3 and 4 on another, a claim by 1 gives {1, 2}, or
    // {1} when 2 no longer plays on.
    const bool partner = user != me && bookings.ShareCode(user, table.name) == team;
    // An empty code means that the claimer has no booking for this table. Without this test, two
    // players who both lack one would count as partners.
    if (!team.empty() && partner && table.PlaysOn(user)) side.push_back(user);
  }
  return side;
}

json::Any Totals(const Account& me, Gold moved) {
  // Gold is the amount moved by this request and TotalGold the balance, so `me` has to be read
  // after the move.
  const ModelJson::GetUserTotalGoldData totals{.UserId = me.id,
                                               .Gold = std::to_string(moved),
                                               .TotalGold = std::to_string(me.gold),
                                               .Level = me.Level(),
                                               .TotalEarning = std::to_string(me.earned),
                                               .League = me.League(),
                                               .GamesWon = std::to_string(me.Won()),
                                               .GamePlayed = std::to_string(me.played),
                                               .Player4Win = std::to_string(me.won_four),
                                               .Player2Win = std::to_string(me.won_two),
                                               .WinRate = me.WinRate(),
                                               .PlayerId = me.PlayerId()};
  return json::ToAny(ModelJson::GetUserTotalGold{"true", "", totals});
}

// Ids are handed out in order.
bool JoinedLater(const UserId& user, const UserId& than) {
  // Compared as numbers, because as text "10" would sort before "9".
  return ParseDecimal<std::int64_t>(user) > ParseDecimal<std::int64_t>(than);
}

// Complaints come back as a status of false inside an ordinary record, not through Require. All of
// them are settled before the first write.
ModelJson::ReferalStatus Redeem(Call& call, const Account& me, const std::string& code) {
  Services& services = call.services;
  if (const auto complaint = forms::CheckReferralCode(code)) return {false, *complaint};
  if (me.referred) return {false, "You have already redeemed a referral code"};
  const std::optional<UserId> owner = services.accounts.FindByReferralCode(code);
  if (!owner) return {false, "Invalid referral code"};
  if (*owner == me.id) return {false, "You cannot redeem your own code"};
  if (!JoinedLater(me.id, *owner)) {
    return {false, "Only a player who joined after your friend can redeem this code"};
  }
  const Config config = services.config.Current();
  // The window is the last 24 hours, not the calendar day. With a limit of 5, the fifth redemption
  // passes because 4 are counted, and the sixth is refused.
  if (services.accounts.ReferralsAfter(*owner, call.now - std::chrono::days(1)) >=
      config.referralsPerDay) {
    return {false, "This code has been redeemed too often today. Please try again tomorrow"};
  }
  const Gold bonus = config.referralBonus;
  services.accounts.SetReferrer(me.id, *owner, call.now);
  for (const UserId& user : {me.id, *owner}) {
    // When player 12 redeems the code of player 7, the two entries carry "12:12" and "12:7", so
    // each has a text of its own.
    services.ledger.Book({reason::kReferral, me.id + ":" + user, user, bonus}, call.now);
  }
  return {true, "You and your friend each got " + std::to_string(bonus) + " Gold"};
}

}  // namespace

// The stake is the table's bet, whatever the phone names.
json::Any GameBetDeduct(Call& call) {
  const Account me = call.Me();
  const Table& table = NamedTable(call, me);
  call.services.matches.TakeStake(table, me.id, call.now);
  return Totals(call.Me(), table.bet);
}

json::Any GameWinner(Call& call) {
  const Account me = call.Me();
  // Text that is no number becomes -1 and is refused together with negative amounts; 0 passes.
  const Gold asked = ParseDecimal<Gold>(call.Field("winningBet")).value_or(-1);
  Require(asked >= 0, "Invalid Gold Amount");
  const Table& table = NamedTable(call, me);
  // The reply names what Claim returned as paid, not what the phone asked for.
  const Gold paid =
      call.services.matches.Claim(table, WinningSide(call, table, me.id), asked, call.now);
  return Totals(call.Me(), paid);
}

json::Any GoldWithdrawalRequest(Call& call) {
  const Account me = call.Me();
  const std::string& email = call.Field("msg");
  const std::string& method = call.Field("paymentMethod");
  Require(forms::CheckWithdrawal(call.Field("gold"), me.gold, email, method));
  Require(email.size() <= kLongestEmail, "Enter Valid Email Id");
  // Dereferenced without a test, so it relies on CheckWithdrawal having turned away text that is
  // not a number, and has to stay below that check.
  const Gold amount = *ParseDecimal(call.Field("gold"));
  call.services.ledger.Withdraw(me.id, amount, email, method, call.now);
  // `me` was read before the withdrawal, so the amount is subtracted here: 1000 gold less 300 is
  // reported as 700.
  return json::ToAny(ModelJson::WithdrawalResponseModelData{
      me.id, std::to_string(me.gold - amount),
      "Your request to withdraw " + std::to_string(amount) + " Gold has been recorded"});
}

json::Any RedeemReferralCode(Call& call) {
  return json::ToAny(Redeem(call, call.Me(), call.Field("RefferCode")));
}

}  // namespace tavlora::server::backend::api
