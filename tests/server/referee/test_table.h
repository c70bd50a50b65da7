#pragma once

#include <deque>
#include <map>
#include <set>

#include "core/constants.h"
#include "core/records/plugin_events.h"
#include "platform/json/json.h"
#include "server/referee/referee.h"

namespace tavlora::server::referee {

struct TableSetup {
  std::string kind = Constants::GAMETYPE_1_ON_1;
  int seats = 2;
  std::string variant = Constants::GameMode_Classic;
  std::string bet = "100";
  Dice dice = SeededDice(1);
};

// Accounts in memory. A request waits until the test lets it through.
struct TestBank {
  static constexpr Gold kOpeningGold = 1000;

  std::map<UserId, SeatDetails> accounts;
  Gold pot = 0;
  std::vector<Payout> payouts;
  std::deque<std::function<void(Time)>> requests;
  bool stalled = false;
};

// A referee in a room with no socket, on a clock of its own. Actor n is the user "n".
class TestTable final : private PluginHost {
 public:
  struct Heard {
    int code = 0;
    std::string content;
  };

  explicit TestTable(TableSetup setup = {});
  bool HasReferee() const { return referee_ != nullptr; }

  // Enters the room and shows the game scene.
  int Sit(SeatDetails details = {});
  int Enter(SeatDetails details = {});
  void Fill();
  void Drop(int actor);
  void Rejoin(int actor);
  void Vanish(int actor);

  void Say(int actor, int code, std::string_view content = "{}");
  void Pick(int actor, int pin);
  void Wait(Duration duration);
  void ServeBank();

  // What the actor has been told since the last time.
  std::vector<Heard> TakeHeard(int actor) { return std::exchange(heard_[actor], {}); }
  std::vector<int> TakeCodes(int actor);
  template <class Record>
  Record Last(int actor, int code) {
    return *json::Read<Record>(last_[actor].at(code));
  }
  ModelSocialProfile::TurnModel Turn(int actor = 1) {
    return Last<ModelSocialProfile::TurnModel>(actor, Constants::SET_TURN);
  }

  const net::RoomInfo& Info() const override { return info_; }
  const std::optional<Time>& Alarm() const { return alarm_; }
  Time Now() const { return now_; }
  Gold GoldOf(int actor) const { return bank.accounts.at(std::to_string(actor)).gold; }

  TestBank bank;

 private:
  void Send(int actor, const net::EventView& event) override;
  void SendToAll(const net::EventView& event) override;
  void Close() override { info_.open = false; }
  void Open() override { info_.open = true; }
  void Remove(int actor) override;
  void SetAlarm(std::optional<Time> time) override { alarm_ = time; }

  net::RoomInfo info_;
  int actors_ = 0;
  Time now_;
  std::optional<Time> alarm_;
  std::map<int, std::vector<Heard>> heard_;
  std::map<int, std::map<int, std::string>> last_;
  std::unique_ptr<RoomPlugin> referee_;
};

}  // namespace tavlora::server::referee
