/*
 * Runs a single chain of requests: first the stake, then, once claimed, the winnings. Ask chooses
 * between them by staked_, a success in Answered moves the chain on, and Failed repeats the same
 * request after a pause. ClaimPot asks only if the stake is already paid; otherwise Answered does
 * so later, which keeps two requests from running side by side.
 */
#include "peermatch/play/purse.h"

#include <functional>
#include <utility>

#include "core/constants.h"
#include "core/preferences.h"
#include "platform/json/json.h"

namespace tavlora::peer {
namespace {

constexpr double kRetrySeconds = 3;

}  // namespace

void Purse::ClaimPot() {
  if (!std::exchange(claimed_, true) && staked_) Ask();
}

void Purse::Ask() {
  const OnApiSuccess answered = Guard(std::bind_front(&Purse::Answered, this));
  const OnApiFailure failed = Guard(std::bind_front(&Purse::Failed, this));
  if (!staked_) return RClient->SendUserBetData(answered, failed, Constants::GameType, room_);
  RClient->SendGameWinnerUserData(answered, failed, Preferences::GetUserId(),
                                  std::to_string(Constants::UserWinningAmount), Constants::GameType,
                                  room_);
}

void Purse::Answered(const std::string& response) {
  const auto reply = json::Read<ModelJson::GetUserTotalGold>(response);
  if (!reply) return Failed("The server's answer could not be read");
  if (reply->success != "true" || !reply->data) {
    // Outside the room, that alone may be the reason.
    const bool in_room = net::RoomClient::Instance().InRoom();
    // A refusal in the room schedules no retry and so ends the chain.
    return in_room ? Refused.Emit(reply->message) : Failed(reply->message);
  }
  Preferences::SetCurrentGold(reply->data->TotalGold);
  // exchange gives the old flag: false on the first success, which is the stake's, and true on the
  // next, which is the claim's.
  if (std::exchange(staked_, true)) {
    winnings_ = reply->data;
    Paid.Emit();
  } else if (claimed_) {
    Ask();
  }
}

void Purse::Failed(const std::string& message) {
  After(kRetrySeconds, [this] { Ask(); });
  // claimed_ is tested first so that a stake failing before any claim does not use up the single
  // notice.
  if (claimed_ && !std::exchange(delay_told_, true)) ClaimDelayed.Emit(message);
}

}  // namespace tavlora::peer
