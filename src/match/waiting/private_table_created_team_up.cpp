/*
 * Watches the room every frame and, at four players, sets up the team game, closes the room and
 * hides the panel.
 */
#include "match/waiting/private_table_created_team_up.h"

#include "core/constants.h"
#include "core/table_launch.h"
#include "core/utility.h"
#include "match/exit/room_return.h"
#include "platform/net/room_client.h"
#include "rules/geometry.h"

namespace tavlora {
namespace {

bool HoldsFour() { return net::RoomClient::Instance().Room().PlayerCount() == rules::kSeats; }

}  // namespace

void PrivateTableCreated_TeamUp::Start() {
  ShowCode(TeamTableLaunch::RoomCode);
  BackGame.OnClick(*this, OnClickBackGame);
  // The notice is for a table that is already full when the panel starts, unless the team game has
  // begun.
  if (!HoldsFour() || TeamSeating::TeamupGameStart) return;
  ui::Button(responsebackpopup.Find("ok")).OnClick(*this, [this] { responsebackpopup.Hide(); });
  responsebackpopup.Show();
}

void PrivateTableCreated_TeamUp::Update() {
  // The base class draws the player count, so it runs before the panel can be hidden.
  WaitingPanel::Update();
  if (HoldsFour()) OnClickStartGame();
}

void PrivateTableCreated_TeamUp::OnClickStartGame() {
  Utility::NumberOfPlayersPlaying = rules::kSeats;
  Constants::GamePlay = Constants::GamePlay_MultiPlayer;
  // Seats reads this flag when it takes positions and names the teams only if it is set.
  Constants::IsTeamUpEnabled = true;
  net::RoomClient::Instance().CloseRoom();
  object().Hide();
}

void PrivateTableCreated_TeamUp::OnClickBackGame() { RoomReturn::Lobby(); }

}  // namespace tavlora
