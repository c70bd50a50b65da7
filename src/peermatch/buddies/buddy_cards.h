/*
 * Builds every card on BuddyCard, which joins a player's name with a fixed piece of news. The
 * request card adds two answers and a time limit, and the answer cards add a close button and
 * differ only in their text.
 */
#pragma once

#include <string>

#include "match/seats/player_controller.h"
#include "platform/engine/signal.h"

// The small cards that tell of a buddy request and of its answer.
namespace tavlora::peer {

class BuddyCard : public Component {
 public:
  // The text is put together at this call, so a later change of the seat's name does not reach a
  // card already showing.
  void Show(const PlayerController& player) const;

 protected:
  // The news is appended directly to the name and has to bring its own leading space.
  BuddyCard(Object card, std::string news) : Component(std::move(card)), news_(std::move(news)) {}

 private:
  // What follows the player's name.
  const std::string news_;
  const ui::Image picture = Find("picture");
  const ui::Text mSG = Find("mSG");
};

class PushNotificationDataFieldsBuddyRequest : public BuddyCard {
 public:
  explicit PushNotificationDataFieldsBuddyRequest(Object card);

  // Goes away unanswered after a while.
  void Ask(const PlayerController& requester);
  // Sends the acceptance to ResponsePlayerId, emits Accepted and hides the card, in that order.
  void AcceptBuddyRequest();
  // Can be called without showing the card, which is how a request is turned down automatically.
  void RejectBuddyRequest();

  // The requester's actor number.
  int ResponsePlayerId = 0;
  Signal<> Accepted;

 private:
  Routine BuddyRequestSentNotificationPanelOff() const;

  const ui::Button Accept = Find("Accept");
  const ui::Button Reject = Find("Reject");
};

class BuddyAnswerCard : public BuddyCard {
 protected:
  BuddyAnswerCard(Object card, std::string news);

 private:
  const ui::Button Close_Btn = Find("Close_Btn");
};

class PushNotificationDataFieldsBuddyRequestAccepted : public BuddyAnswerCard {
 public:
  explicit PushNotificationDataFieldsBuddyRequestAccepted(Object card)
      : BuddyAnswerCard(std::move(card), " has Accepted your buddy request.") {}
};

class PushNotificationDataFieldsBuddyRequestDeclined : public BuddyAnswerCard {
 public:
  explicit PushNotificationDataFieldsBuddyRequestDeclined(Object card)
      : BuddyAnswerCard(std::move(card), " has Declined your buddy request.") {}
};

}  // namespace tavlora::peer
