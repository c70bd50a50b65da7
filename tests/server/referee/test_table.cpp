/*
 * Hosts one referee without a network, a real clock or a real treasury. TestTable plays the room:
 * its methods pass arrivals, events and alarms to the referee at the simulated time now_, and most
 * then let the bank answer. What the referee sends is kept per actor for the tests to read.
 * Treasury requests wait in a queue that a test can stall, so replies can come late.
 */
#include "server/referee/test_table.h"

#include "core/records/room_properties.h"
#include "platform/json/decimal.h"

namespace tavlora::server::referee {
namespace {

class TestTreasury final : public Treasury {
 public:
  TestTreasury(TestBank& bank, Gold bet) : bank_(bank), bet_(bet) {}

  void DescribeSeat(const UserId& user, Reply<SeatDetails> reply) override {
    // The copies matter, as the request may run long after this call has returned. The account is
    // looked up when it runs, so a test can change the gold in between.
    bank_.requests.push_back([=, this](Time now) { reply(bank_.accounts.at(user), now); });
  }
  void TakeStakes(const std::vector<UserId>& players, Reply<std::vector<UserId>> reply) override {
    bank_.requests.push_back([=, this](Time now) { reply(Stake(players), now); });
  }
  void PayWinners(const std::vector<UserId>& winners, Reply<std::vector<Payout>> reply) override {
    bank_.requests.push_back([=, this](Time now) { reply(Pay(winners), now); });
  }

 private:
  std::vector<UserId> Stake(const std::vector<UserId>& players) {
    std::vector<UserId> poor = players;
    std::erase_if(poor, [&](const UserId& user) { return bank_.accounts.at(user).gold >= bet_; });
    // All or nothing: with a bet of 100 and accounts of 0 and 500, the first user is named and
    // neither the accounts nor the pot change.
    if (!poor.empty()) return poor;
    for (const UserId& user : players) bank_.accounts.at(user).gold -= bet_;
    bank_.pot += bet_ * std::ssize(players);
    return {};
  }

  std::vector<Payout> Pay(const std::vector<UserId>& winners) {
    // Asking again gets the first answer, since the pot is already empty.
    if (!bank_.payouts.empty()) return bank_.payouts;
    const Gold share = std::exchange(bank_.pot, 0) / std::ssize(winners);
    for (const UserId& user : winners) {
      bank_.accounts.at(user).gold += share;
      bank_.payouts.push_back({user, share});
    }
    return bank_.payouts;
  }

  TestBank& bank_;
  Gold bet_;
};

}  // namespace

TestTable::TestTable(TableSetup setup) {
  info_.max_players = setup.seats;
  info_.properties.Set(Constants::ROOM_PROPERTIES, json::Write(ModelJson::RoomProperties{
                                                       setup.kind, setup.variant, setup.bet}));
  // A bet such as "lots" becomes 0 for the bank alone; the referee gets the text itself through
  // the room's properties and refuses it.
  const Gold bet = ParseDecimal(setup.bet).value_or(0);
  referee_ = MakeReferee(*this, std::make_unique<TestTreasury>(bank, bet), setup.dice, now_);
}

int TestTable::Enter(SeatDetails details) {
  // Braced initialisers run from left to right, so user_id already sees the raised actors_: the
  // first player is actor 1 and user "1".
  const net::PlayerInfo player{.actor = ++actors_, .user_id = std::to_string(actors_)};
  details.name = "Name " + player.user_id;
  if (details.gold == 0) details.gold = TestBank::kOpeningGold;
  bank.accounts[player.user_id] = details;
  info_.players.push_back(player);
  referee_->PlayerJoined(player, now_);
  ServeBank();
  return player.actor;
}

int TestTable::Sit(SeatDetails details) {
  const int actor = Enter(std::move(details));
  Say(actor, Constants::SEND_GAME_INIT);
  return actor;
}

// At a team table, the odd actors play the even ones.
void TestTable::Fill() {
  while (info_.PlayerCount() < info_.max_players) Sit({.share_code = actors_ % 2 ? "b" : "a"});
  // A full private table would otherwise start only some seconds later.
  Say(1, Constants::START_PRIVATE_GAME, "null");
}

void TestTable::Drop(int actor) {
  info_.Player(actor)->inactive = true;
  // Passes a copy, because the referee may remove the player from info_ during the call, as it
  // does once a result is out.
  referee_->PlayerInactive(net::PlayerInfo(*info_.Player(actor)), now_);
}

void TestTable::Rejoin(int actor) {
  info_.Player(actor)->inactive = false;
  referee_->PlayerRejoined(net::PlayerInfo(*info_.Player(actor)), now_);
}

void TestTable::Vanish(int actor) {
  const net::PlayerInfo player = *info_.Player(actor);
  Remove(actor);
  referee_->PlayerGone(player, now_);
  ServeBank();
}

void TestTable::Say(int actor, int code, std::string_view content) {
  const net::EventView event{static_cast<net::EventCode>(code), actor, net::ContentKind::kText,
                             content};
  referee_->EventReceived(event, now_);
  ServeBank();
}

void TestTable::Pick(int actor, int pin) {
  ModelSocialProfile::PinSelectModel choice;
  choice.PinStartEndPos.emplace().push_back({std::to_string(pin)});
  Say(actor, Constants::PIN_SELECTED, json::Write(choice));
}

void TestTable::Wait(Duration duration) {
  const Time end = now_ + duration;
  while (alarm_ && *alarm_ <= end) {
    // The alarm is cleared before it rings so that the referee can set the next one. A wait of 31
    // seconds begun at 29 rings the alarms due at 30 and at 60. The max keeps an alarm set in the
    // past from turning the clock back.
    now_ = std::max(now_, *std::exchange(alarm_, std::nullopt));
    referee_->AlarmRang(now_);
    ServeBank();
  }
  now_ = end;
}

void TestTable::ServeBank() {
  // Requests that a reply adds are served in the same loop.
  for (; !bank.stalled && !bank.requests.empty(); bank.requests.pop_front()) {
    bank.requests.front()(now_);
  }
}

std::vector<int> TestTable::TakeCodes(int actor) {
  std::vector<int> codes;
  for (const Heard& heard : TakeHeard(actor)) codes.push_back(heard.code);
  return codes;
}

void TestTable::Send(int actor, const net::EventView& event) {
  const net::PlayerInfo* player = info_.Player(actor);
  if (!player || player->inactive) return;
  heard_[actor].push_back({event.code, std::string(event.content)});
  last_[actor][event.code] = event.content;
}

void TestTable::SendToAll(const net::EventView& event) {
  for (const net::PlayerInfo& player : info_.players) Send(player.actor, event);
}

void TestTable::Remove(int actor) {
  // heard_ is left alone, so a test can still read what an actor was told on its way out.
  std::erase_if(info_.players, [&](const auto& player) { return player.actor == actor; });
}

}  // namespace tavlora::server::referee
