/*
 * Drives a peer-hosted match from the scene's frame updates and the room's callbacks. Both go
 * through HasMatch, which polls the gathering until the table is complete and then builds the
 * match and the buddy desk. Events from seated players are offered to the match, the buddies and
 * the chat in turn, after a check for those that send this phone to the lobby. Giving up during a
 * match raises a farewell and waits for its return, while a dismissal leaves the room directly.
 */
#include "peermatch/multiplayer_game_controller.h"

#include "core/photon_manager.h"
#include "core/preferences.h"
#include "match/exit/exit_game_handeller.h"

namespace tavlora::peer {
namespace {

constexpr double kKeepAliveSeconds = 2;

net::RoomClient& Client() { return net::RoomClient::Instance(); }

// A phone in the background may be stopped at any moment, and the table with it.
void PassHostOn() {
  // With no other active player there is no heir, and the role stays here.
  if (const net::PlayerInfo* heir = Client().Room().NextActive(Client().LocalPlayer().actor)) {
    Client().SetMasterClient(heir->actor);
  }
}

// Its own farewell has come back, or the host says that there is nothing to come back to.
bool SendsThisPhoneAway(const PeerEvent& event) {
  const int me = Client().LocalPlayer().actor;
  if (event.Subject() != me) return false;
  // A farewell counts only from this player's own actor, and the finished event only from the
  // host, so that no other player can send this phone to the lobby with either.
  return (event.code == Constants::SendPlayerLeftRoom && event.sender == me) ||
         (event.code == Constants::SendGameFinishedEvent && event.from_host);
}

}  // namespace

MultiplayerGameController::MultiplayerGameController(Object canvas, GameController& game)
    : Component(std::move(canvas)), game_(game) {}

void MultiplayerGameController::Awake() {
  MultiplayerWork.Show();
  PhotonManager::Instance->Attach(*this);
  // This is also the way out after a dismissal, whose message stays up until it is confirmed.
  ResponsePopup.ok.OnClick(*this, PlayerLeftRoom);
  ExitGameHandeller::GiveUpConfirmed.Connect(*this, [this] { GiveUp(); });
  PhotonManager::FocusLost.Connect(*this, PassHostOn);
  RegisterEvent();
}

void MultiplayerGameController::RegisterEvent() {
  PhotonManager::Instance->AttachEvent(
      Guard(std::bind_front(&MultiplayerGameController::GotResponse, this)));
}

void MultiplayerGameController::Start() { Run(Check()); }

Routine MultiplayerGameController::Check() const {
  // The loop has no end of its own: it sends what is waiting at once, then again every two seconds
  // while the routine runs.
  for (;;) {
    Client().SendOutgoing();
    co_await Seconds(kKeepAliveSeconds);
  }
}

void MultiplayerGameController::Update() {
  if (HasMatch()) match_->Update();
}

bool MultiplayerGameController::HasMatch() {
  if (match_) return true;
  const Gathering::State state = gathering_.Poll();
  // A deserted table falls through to the next line as well, so no match is built for it.
  if (state == Gathering::State::kDeserted) Dismiss("A player has left before the start.");
  if (state != Gathering::State::kComplete) return false;
  // The match comes first, because the buddy desk takes its seating from it.
  match_.emplace(game_, gathering_.SitDown(), *this);
  match_->Refused().Connect(*this, std::bind_front(&MultiplayerGameController::Dismiss, this));
  buddies_.emplace(game_, match_->seating());
  return true;
}

void MultiplayerGameController::GotResponse(net::EventCode eventCode,
                                            const net::EventContent& content, int senderId) {
  // An event can arrive before the next frame update. Asking here starts a match whose table has
  // just become complete, so that its first event is not lost; events before that are dropped.
  if (!HasMatch()) return;
  const auto seat = match_->seating().SeatOf(senderId);
  if (!seat) return LogUnseated(eventCode, senderId);
  // The host is whoever holds the role when the event is handled, which may no longer be the one
  // who held it when it was sent.
  const PeerEvent event{eventCode, content, senderId, senderId == Client().Room().master};
  // This comes before the match sees the event, so this phone goes to the lobby without playing
  // out its own departure.
  if (SendsThisPhoneAway(event)) return PlayerLeftRoom();
  match_->Receive(event);
  buddies_->Receive(event, *seat);
  ReceiveChat(event, *seat);
}

void MultiplayerGameController::ReceiveChat(const PeerEvent& event, rules::Seat seat) {
  const auto* text = event.As<std::string>();
  const auto* line = event.As<net::TextMap>();
  if (event.code == Constants::SendChatTextMessage_Event && text) {
    // The chat preference silences this kind of message alone; emojis and the messages below are
    // shown regardless.
    if (Preferences::IsOn(Constants::GAME_CHAT_ON)) SetPlayerMessageInBoard(seat, *text);
  } else if (event.code == Constants::SendEmojiMessage_Event && text) {
    SetPlayerEmojiMessageInBoard(seat, *text);
  } else if (event.code == Constants::SendMessage_Event && line) {
    const json::Text& message = line->Get(Constants::KEY_MESSAGE);
    // An empty message reaches neither the board nor the message list.
    if (message.empty()) return;
    SetPlayerMessageInBoard(seat, message);
    SetPlayersMessageList(*line);
  }
}

void MultiplayerGameController::SetPlayerMessageInBoard(rules::Seat seat,
                                                        const std::string& message) const {
  game_.Chat().SetPlayerMessageInBoard(seat, message);
}

void MultiplayerGameController::SetPlayerEmojiMessageInBoard(rules::Seat seat,
                                                             const std::string& message) const {
  game_.Chat().SetPlayerEmojiMessageInBoard(seat, message);
}

void MultiplayerGameController::SetPlayersMessageList(const net::TextMap& MessageData) const {
  game_.Chat().SetPlayersMessageList(MessageData.Get(Constants::KEY_USER_NAME),
                                     MessageData.Get(Constants::KEY_MESSAGE));
}

void MultiplayerGameController::JoinedRoom() {
  if (HasMatch()) match_->Rejoined();
}

void MultiplayerGameController::ConnectionFail(net::DisconnectCause) {
  // Tests the match itself instead of calling HasMatch, since a lost connection is no moment to
  // poll the table and start one.
  if (match_) match_->ConnectionLost();
}

void MultiplayerGameController::OnPhotonPlayerActivityChanged(const net::PlayerInfo& otherPlayer) {
  if (HasMatch()) match_->ActivityChanged(otherPlayer);
}

void MultiplayerGameController::PhotonPlayerDisconnected(const net::PlayerInfo& otherPlayer) {
  if (HasMatch()) match_->PlayerGone(otherPlayer);
}

void MultiplayerGameController::GiveUp() {
  // With no match running there is nobody to wait for. Otherwise the lobby follows when the
  // farewell comes back through GotResponse.
  if (!HasMatch() || match_->GameFinished()) return PlayerLeftRoom();
  RaiseEventPlayerLeftRoom();
}

void MultiplayerGameController::Dismiss(const std::string& reason) {
  // The farewell has to be raised before leaving, as events are lost outside a room.
  RaiseEventPlayerLeftRoom();
  Client().LeaveRoom();
  game_.LoaderPanel.Hide();
  ResponsePopup.Show(reason);
}

void MultiplayerGameController::PlayerLeftRoom() { GameBoardSetup::Lobby(); }

}  // namespace tavlora::peer
