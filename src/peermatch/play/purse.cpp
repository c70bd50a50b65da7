#include "peermatch/play/purse.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "platform/json/json.h"

namespace tavlora::peer {
namespace {

constexpr double kRetrySeconds = 3;

Result<ModelJson::GetUserTotalGoldData> ReadTotals(const std::string& response) {
  const auto reply = json::Read<ModelJson::GetUserTotalGold>(response);
  if (reply && reply->success != "true") return Error{reply->message};
  if (!reply || !reply->data) return Error{"The server's answer could not be read"};
  return *reply->data;
}

}  // namespace

void Purse::PayStake() {
  RClient->SendUserBetData(Guard(std::bind_front(&Purse::StakeAnswered, this)),
                           Guard([this](const std::string&) { PayStakeLater(); }),
                           Constants::GameType, room_);
}

void Purse::PayStakeLater() {
  After(kRetrySeconds, [this] { PayStake(); });
}

void Purse::StakeAnswered(const std::string& response) {
  const auto totals = ReadTotals(response);
  if (!totals && !net::RoomClient::Instance().InRoom()) return PayStakeLater();
  if (!totals) return StakeRefused.Emit(totals.error());
  staked_ = true;
  if (claim_ == Claim::kWanted) AskForPot();
}

void Purse::ClaimPot() {
  if (claim_ != Claim::kNone) return;
  claim_ = Claim::kWanted;
  if (staked_) AskForPot();
}

void Purse::ClaimAgain() {
  if (claim_ == Claim::kAnswered && !winnings_) AskForPot();
}

void Purse::AskForPot() {
  claim_ = Claim::kAsked;
  const auto failed = [this](const std::string& message) {
    claim_ = Claim::kAnswered;
    ClaimFailed.Emit(message);
  };
  RClient->SendGameWinnerUserData(
      Guard(std::bind_front(&Purse::ClaimAnswered, this)), Guard(failed), Preferences::GetUserId(),
      std::to_string(Constants::UserWinningAmount), Constants::GameType, room_);
}

void Purse::ClaimAnswered(const std::string& response) {
  claim_ = Claim::kAnswered;
  const auto totals = ReadTotals(response);
  if (!totals) return ClaimFailed.Emit(totals.error());
  winnings_ = *totals;
  Paid.Emit();
}

}  // namespace tavlora::peer
