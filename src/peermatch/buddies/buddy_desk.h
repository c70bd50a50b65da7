#pragma once

#include <array>
#include <optional>

#include "core/rest_client.h"
#include "frontend/friends/statistics_card.h"
#include "match/game_controller.h"
#include "peermatch/buddies/buddy_cards.h"
#include "peermatch/table/peer_event.h"
#include "peermatch/table/seating.h"

namespace tavlora::peer {

// The profile card behind each seat panel, and the buddy requests that start from it.
class BuddyDesk : public Scope {
 public:
  BuddyDesk(GameController& game, const Seating& seating);

  void Receive(const PeerEvent& event, rules::Seat from);

 private:
  void FetchProfile(rules::Seat seat);
  void ShowPlayerProfilePopup_GamePlay(const ModelJson::PlayerDetailsGamePlay& details,
                                       rules::Seat seat);
  void AddDirectly(rules::Seat seat);
  void ReceiveRequest(rules::Seat from);
  void ReceiveAnswer(bool accepted, rules::Seat from);
  void RecordBuddy(rules::Seat seat);
  void ReportRefusal(const std::string& response) const;

  PlayerController& PlayerAt(rules::Seat seat) const { return *game_.gamePlayers[seat]; }
  const std::string& ServerPlayerId(rules::Seat seat) const { return PlayerAt(seat).UserId; }
  OnApiFailure ShowFailure() const;

  GameController& game_;
  const Seating& seating_;
  const Ref<RestClient> RClient = RestClient::OfScene();
  const Object views_ = game_.object().Find("MultiplayerWork");
  const Object PlayerProfilePopup_GamePlay = views_.Find("PlayerProfilePopup_GamePlay");
  const ui::Button BuddyIcon = PlayerProfilePopup_GamePlay.Find("BuddyIcon");
  StatisticsCard statistics_{PlayerProfilePopup_GamePlay};
  PushNotificationDataFieldsBuddyRequest& BuddyRequestSentNotification =
      views_.Find("BuddyRequestSentNotification").Add<PushNotificationDataFieldsBuddyRequest>();
  const BuddyCard& BuddyRequestAcceptedNotification =
      views_.Find("BuddyRequestAcceptedNotification")
          .Add<PushNotificationDataFieldsBuddyRequestAccepted>();
  const BuddyCard& BuddyRequestDeniedNotification =
      views_.Find("BuddyRequestDeniedNotification")
          .Add<PushNotificationDataFieldsBuddyRequestDeclined>();
  // By seat: it has not turned this player down, and it has yet to answer a request.
  std::array<bool, rules::kSeats> CanBuddyStatus{true, true, true, true};
  std::array<bool, rules::kSeats> asked_{};
  // The seat that this player has last added without asking.
  std::optional<rules::Seat> added_;
};

}  // namespace tavlora::peer
