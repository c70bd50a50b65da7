#pragma once

#include <optional>
#include <string>

#include "core/records/http_replies.h"
#include "core/rest_client.h"
#include "platform/engine/signal.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {

// This player's stake and winnings. The backend books each of them once however often it is asked,
// so a request that did not get through is simply made again.
class Purse : public Scope {
 public:
  Purse() { Ask(); }

  // Waits for the stake to be paid; asking again changes nothing.
  void ClaimPot();

  bool IsClaiming() const { return claimed_ && !winnings_; }
  const std::optional<ModelJson::GetUserTotalGoldData>& Winnings() const { return winnings_; }

  // The backend has said no for good, with a message for the player.
  Signal<const std::string&> Refused;
  // The claim has not got through; told once.
  Signal<const std::string&> ClaimDelayed;
  Signal<> Paid;

 private:
  // Posts the stake until that is paid, and the claim after it.
  void Ask();
  void Answered(const std::string& response);
  void Failed(const std::string& message);

  const Ref<RestClient> RClient = RestClient::OfScene();
  const std::string room_ = net::RoomClient::Instance().Room().name;
  bool staked_ = false;
  bool claimed_ = false;
  bool delay_told_ = false;
  std::optional<ModelJson::GetUserTotalGoldData> winnings_;
};

}  // namespace tavlora::peer
