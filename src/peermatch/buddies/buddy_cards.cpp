/*
 * Fills and hides the buddy cards, and sends the player's answer to a request back to the
 * requester. Accepting also emits Accepted, so that the listener can record the new buddy.
 */
#include "peermatch/buddies/buddy_cards.h"

#include "peermatch/peer_events.h"

namespace tavlora::peer {

void BuddyCard::Show(const PlayerController& player) const {
  picture.SetPicture(player.ImgProfilePic().picture());
  mSG.Set(player.TxtName().Get() + news_);
  object().Show();
}

PushNotificationDataFieldsBuddyRequest::PushNotificationDataFieldsBuddyRequest(Object card)
    : BuddyCard(std::move(card), " wants to add you as buddy.") {
  Accept.OnClick(*this, [this] { AcceptBuddyRequest(); });
  Reject.OnClick(*this, [this] { RejectBuddyRequest(); });
}

void PushNotificationDataFieldsBuddyRequest::Ask(const PlayerController& requester) {
  // The wait of an earlier request would hide this card too soon: with requests at 0 and 8
  // seconds, the second card would go after 2 seconds instead of 10.
  StopRoutines();
  Show(requester);
  Run(BuddyRequestSentNotificationPanelOff());
}

Routine PushNotificationDataFieldsBuddyRequest::BuddyRequestSentNotificationPanelOff() const {
  co_await Seconds(10);
  object().Hide();
}

void PushNotificationDataFieldsBuddyRequest::AcceptBuddyRequest() {
  // The answer goes to whatever number ResponsePlayerId holds, so it must be set before the card
  // is answered.
  PeerEvents::RaiseEventSendBuddyRequestdAccepted(ResponsePlayerId);
  Accepted.Emit();
  object().Hide();
}

void PushNotificationDataFieldsBuddyRequest::RejectBuddyRequest() {
  PeerEvents::RaiseEventSendBuddyRequestdDenied(ResponsePlayerId);
  object().Hide();
}

BuddyAnswerCard::BuddyAnswerCard(Object card, std::string news)
    : BuddyCard(std::move(card), std::move(news)) {
  Close_Btn.OnClick(*this, [this] { object().Hide(); });
}

}  // namespace tavlora::peer
