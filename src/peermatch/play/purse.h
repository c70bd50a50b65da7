#pragma once

#include <functional>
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
  Purse() { PayStake(); }

  // Waits for the stake to be paid; asking again changes nothing.
  void ClaimPot();
  // After the connection was lost, when the backend may have refused for that alone.
  void ClaimAgain();

  bool IsClaiming() const { return claim_ == Claim::kWanted || claim_ == Claim::kAsked; }
  const std::optional<ModelJson::GetUserTotalGoldData>& Winnings() const { return winnings_; }

  // With a message for the player.
  Signal<const std::string&> StakeRefused;
  Signal<const std::string&> ClaimFailed;
  Signal<> Paid;

 private:
  enum class Claim { kNone, kWanted, kAsked, kAnswered };

  void PayStake();
  void StakeAnswered(const std::string& response);
  void PayStakeLater();
  void AskForPot();
  void ClaimAnswered(const std::string& response);

  const Ref<RestClient> RClient = RestClient::OfScene();
  const std::string room_ = net::RoomClient::Instance().Room().name;
  bool staked_ = false;
  Claim claim_ = Claim::kNone;
  std::optional<ModelJson::GetUserTotalGoldData> winnings_;
};

}  // namespace tavlora::peer
