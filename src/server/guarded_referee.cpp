#include "server/guarded_referee.h"

#include <spdlog/spdlog.h>

#include <string_view>

#include "core/constants.h"
#include "core/records/rpc_data.h"
#include "platform/json/json.h"

namespace tavlora::server {
namespace {

using referee::Payout;
using referee::SeatDetails;
using referee::Treasury;
using referee::UserId;

constexpr char kClosed[] = "Something went wrong at this table. It is closed, at no cost.";

// Hands a fault in `work` to `fail`, by its description.
template <class Work, class Fail>
void Catching(const Work& work, const Fail& fail) {
  try {
    work();
  } catch (const std::exception& fault) {
    fail(fault.what());
  } catch (...) {
    fail("an unknown fault");
  }
}

class Guarded final : public RoomPlugin {
 public:
  explicit Guarded(PluginHost& room) : room_(room) {}

  // A fault while the referee is built leaves the table unopened.
  void Build(const std::function<std::unique_ptr<RoomPlugin>()>& make) {
    Catching([&] { referee_ = make(); }, [this](std::string_view fault) { Refuse(fault); });
  }
  bool IsEmpty() const { return referee_ == nullptr; }

  // Does a piece of the referee's work, unless a fault has closed the table.
  void Run(const std::function<void(RoomPlugin&)>& work) {
    if (!referee_) return;
    Catching([&] { work(*referee_); }, [this](std::string_view fault) { Close(fault); });
  }

  void PlayerJoined(const net::PlayerInfo& player, Time now) override {
    Run([&](RoomPlugin& referee) { referee.PlayerJoined(player, now); });
  }
  void PlayerInactive(const net::PlayerInfo& player, Time now) override {
    Run([&](RoomPlugin& referee) { referee.PlayerInactive(player, now); });
  }
  void PlayerRejoined(const net::PlayerInfo& player, Time now) override {
    Run([&](RoomPlugin& referee) { referee.PlayerRejoined(player, now); });
  }
  void PlayerGone(const net::PlayerInfo& player, Time now) override {
    Run([&](RoomPlugin& referee) { referee.PlayerGone(player, now); });
  }
  void EventReceived(const net::EventView& event, Time now) override {
    Run([&](RoomPlugin& referee) { referee.EventReceived(event, now); });
  }
  void AlarmRang(Time now) override {
    Run([&](RoomPlugin& referee) { referee.AlarmRang(now); });
  }

 private:
  // The referee's state cannot be trusted any more, so it goes with its pending questions, and the
  // table is cleared as when its match is called off.
  void Close(std::string_view fault) {
    referee_.reset();
    spdlog::error("table {} is closed after a fault in its referee: {}", room_.Info().name, fault);
    const std::string notice = json::Write(ModelSocialProfile::PushNotificationMsg{kClosed});
    room_.SendToAll({.code = Constants::RECIEVE_NO_PLAYER_FOUND_MSG, .content = notice});
    room_.SetAlarm(std::nullopt);
    while (!room_.Info().players.empty()) room_.Remove(room_.Info().players.back().actor);
    room_.Close();
  }

  void Refuse(std::string_view fault) {
    spdlog::error("table {} is not opened after a fault in its referee: {}", room_.Info().name,
                  fault);
  }

  PluginHost& room_;
  std::unique_ptr<RoomPlugin> referee_;
};

// Its replies reach the referee through the guard. They never come after the referee has gone,
// since the treasury goes with it.
class GuardedTreasury final : public Treasury {
 public:
  GuardedTreasury(Guarded& guard, std::unique_ptr<Treasury> treasury)
      : guard_(guard), treasury_(std::move(treasury)) {}

  void DescribeSeat(const UserId& user, Reply<SeatDetails> reply) override {
    treasury_->DescribeSeat(user, Through(std::move(reply)));
  }
  void TakeStakes(const std::vector<UserId>& players, Reply<std::vector<UserId>> reply) override {
    treasury_->TakeStakes(players, Through(std::move(reply)));
  }
  void PayWinners(const std::vector<UserId>& winners, Reply<std::vector<Payout>> reply) override {
    treasury_->PayWinners(winners, Through(std::move(reply)));
  }

 private:
  template <class T>
  Reply<T> Through(Reply<T> reply) {
    return [&guard = guard_, reply = std::move(reply)](Result<T> result, Time now) {
      guard.Run([&](RoomPlugin&) { reply(std::move(result), now); });
    };
  }

  Guarded& guard_;
  const std::unique_ptr<Treasury> treasury_;
};

}  // namespace

std::unique_ptr<RoomPlugin> MakeGuarded(PluginHost& room, std::unique_ptr<Treasury> treasury,
                                        const PluginMaker& make) {
  auto guard = std::make_unique<Guarded>(room);
  guard->Build(
      [&] { return make(std::make_unique<GuardedTreasury>(*guard, std::move(treasury))); });
  if (guard->IsEmpty()) return nullptr;
  return guard;
}

}  // namespace tavlora::server
