/*
 * Shows a table's code, offers it for sharing, and keeps the panel's player count up to date.
 */
#include "match/waiting/waiting_panel.h"

#include "platform/device/device.h"
#include "platform/net/room_client.h"

namespace tavlora {

void WaitingPanel::ShowCode(const std::string& code) {
  RoomCodeText.Set(code);
  ButtonShareCode.OnClick(*this, [code] {
    Device::Share({.text = "Come and play Tavlora with me! The table code is " + code});
  });
}

void WaitingPanel::Update() {
  const net::RoomInfo& room = net::RoomClient::Instance().Room();
  // An empty player list leaves the last count standing, and an unchanged count sends nothing to
  // the panel.
  if (room.players.empty() || room.PlayerCount() == players_shown_) return;
  players_shown_ = room.PlayerCount();
  object().Set("seats", room.max_players);
  object().Set("players", players_shown_);
}

}  // namespace tavlora
