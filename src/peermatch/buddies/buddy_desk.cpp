/*
 * Carries buddy requests between this phone, the other phones at the table and the backend. A tap
 * on a profile button fetches that player's details, and the popup's icon then either adds a
 * direct buddy through the backend or raises a request event. Receive takes in the events: a
 * request brings up the card or an automatic denial, and another player's answer counts only if
 * asked_ says that this phone asked that seat.
 */
#include "peermatch/buddies/buddy_desk.h"

#include "core/preferences.h"
#include "core/records/http_replies.h"
#include "core/rpc_controller.h"
#include "peermatch/peer_events.h"
#include "platform/json/json.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {
namespace {

std::string TableName() {
  return net::RoomClient::Instance().Room().properties.Get(Constants::ROOM_NAME);
}

bool ShowsCards() { return Preferences::IsOn(Constants::NOTIFICATION_ON); }

}  // namespace

BuddyDesk::BuddyDesk(GameController& game, const Seating& seating)
    : game_(game), seating_(seating) {
  game.PlayerProfileButtonTapped.Connect(*this, [this](rules::Seat seat) { FetchProfile(seat); });
  for (const char* signal : {"closeTapped", "scrimTapped"}) {
    PlayerProfilePopup_GamePlay.On(signal, *this, [this] { PlayerProfilePopup_GamePlay.Hide(); });
  }
  BuddyRequestSentNotification.Accepted.Connect(*this, [this] {
    // The requester may no longer have a seat when the card is answered; then nothing is recorded.
    if (const auto seat = seating_.SeatOf(BuddyRequestSentNotification.ResponsePlayerId)) {
      RecordBuddy(*seat);
    }
  });
  RPCController::Refused.Connect(*this, [this](const auto& method, const std::string& message) {
    // The signal carries refusals of other methods as well, and those are not for this desk.
    if (method == Constants::ADD_BUDDY) game_.ShowMessagePopup(message);
  });
}

void BuddyDesk::FetchProfile(rules::Seat seat) {
  const auto show = [this, seat](const std::string& response) {
    const auto reply = json::Read<ModelJson::PlayerGamePlayerResult>(response);
    // A reply without player data is handed on as a possible refusal, and no popup opens.
    if (!reply || !reply->data) return ReportRefusal(response);
    ShowPlayerProfilePopup_GamePlay(*reply->data, seat);
  };
  RClient->SendBuddyRequestCheckerData(Guard(show), ShowFailure(), TableName(),
                                       Preferences::GetUserId(), ServerPlayerId(seat));
}

void BuddyDesk::ShowPlayerProfilePopup_GamePlay(const ModelJson::PlayerDetailsGamePlay& details,
                                                rules::Seat seat) {
  statistics_.Show(details, PlayerAt(seat).ImgProfilePic().picture());
  const bool IsLocallyCanBuddy = CanBuddyStatus[seat];
  // The backend and this phone must both agree. The backend's flags are compared as text, so
  // anything but "True" counts as no.
  BuddyIcon.SetActive(details.isCanBuddy == "True" && IsLocallyCanBuddy);
  // One icon serves every seat. Without this, a tap for the second profile viewed would also send
  // a request to the first.
  BuddyIcon.RemoveListeners();
  BuddyIcon.OnClick(*this, [this, seat, direct = details.isDirectBuddy == "True"] {
    PlayerProfilePopup_GamePlay.Hide();
    if (direct) return AddDirectly(seat);
    // Noted before the event goes out, because Receive drops an answer from a seat that has not
    // been asked.
    asked_[seat] = true;
    PeerEvents::RaiseEventSendBuddyRequest(seating_.PhotonPlayerID(seat));
  });
  PlayerProfilePopup_GamePlay.Show();
}

// Friends need not ask. The acceptance that this phone addresses to itself brings up the card.
void BuddyDesk::AddDirectly(rules::Seat seat) {
  const auto Addbuddy = [this, seat](const ModelJson::BuddyRemoveResult&) {
    // Receive reads the new buddy's seat from here when this phone's own acceptance comes back,
    // since that event names only this phone.
    added_ = seat;
    PeerEvents::RaiseEventSendBuddyRequestdAccepted(seating_.PhotonPlayerID(kOwnSeat));
  };
  RPCController::Instance->AddBuddy({{"TableName", TableName()},
                                     {"UserID", Preferences::GetUserId()},
                                     {"BuddyID", ServerPlayerId(seat)}},
                                    Guard(Addbuddy));
}

void BuddyDesk::Receive(const PeerEvent& event, rules::Seat from) {
  // The subject is the player an event is meant for, and events for others end here.
  if (event.Subject() != seating_.PhotonPlayerID(kOwnSeat)) return;
  const bool accepted = event.code == Constants::SendBuddyRequestResponseAccepted;
  if (from == kOwnSeat) {
    if (accepted && added_) ReceiveAnswer(true, *added_);
  } else if (event.code == Constants::SendBuddyRequest) {
    ReceiveRequest(from);
  } else if (accepted || event.code == Constants::SendBuddyRequestResponseDenied) {
    // Clearing the mark while reading it lets one request take one answer; a repeated answer finds
    // false and is ignored.
    if (std::exchange(asked_[from], false)) ReceiveAnswer(accepted, from);
  }
}

void BuddyDesk::ReceiveRequest(rules::Seat from) {
  const bool allowed = Preferences::IsOn(Constants::ALLOW_BUDDY_REQUESTS_ON);
  // With requests allowed but cards switched off, the request is dropped and the requester gets no
  // answer.
  if (allowed && !ShowsCards()) return;
  PlayerProfilePopup_GamePlay.Hide();
  // Set before either branch, as the denial below is sent to this number too.
  BuddyRequestSentNotification.ResponsePlayerId = seating_.PhotonPlayerID(from);
  if (!allowed) return BuddyRequestSentNotification.RejectBuddyRequest();
  BuddyRequestSentNotification.Ask(PlayerAt(from));
}

void BuddyDesk::ReceiveAnswer(bool accepted, rules::Seat from) {
  if (!ShowsCards()) return;
  PlayerProfilePopup_GamePlay.Hide();
  // The popup leaves out the buddy icon for this seat while the flag is false.
  if (!accepted) CanBuddyStatus[from] = false;
  (accepted ? BuddyRequestAcceptedNotification : BuddyRequestDeniedNotification)
      .Show(PlayerAt(from));
}

void BuddyDesk::RecordBuddy(rules::Seat seat) {
  // A successful reply passes through ReportRefusal without a message.
  RClient->SendBuddyRequestAcceptedData(Guard(std::bind_front(&BuddyDesk::ReportRefusal, this)),
                                        ShowFailure(), Preferences::GetUserId(),
                                        ServerPlayerId(seat), TableName());
}

// The backend says no in an ordinary reply.
void BuddyDesk::ReportRefusal(const std::string& response) const {
  const auto reply = json::Read<ModelJson::BuddyRemoveResult>(response);
  // Text that cannot be read, or a reply with any other success value, shows nothing.
  if (reply && reply->success == "false") game_.ShowMessagePopup(reply->message);
}

OnApiFailure BuddyDesk::ShowFailure() const {
  return Guard([this](const std::string& message) { game_.ShowMessagePopup(message); });
}

}  // namespace tavlora::peer
