/*
 * Runs the waiting panel in two ways, chosen once in Start. A private table starts by its button,
 * or by itself when the expected number of players is there, while a league table starts after a
 * fixed wait. Each way ends in StartAsked, which leaves the start itself to the listener.
 */
#include "match/waiting/private_table_created.h"

#include "core/constants.h"
#include "core/table_launch.h"
#include "core/utility.h"
#include "match/exit/room_return.h"
#include "platform/device/settings_store.h"
#include "platform/net/room_client.h"

namespace tavlora {

using net::RoomClient;

void PrivateTableCreated::Start() {
  const bool league = LeagueLaunch::LeagueGame;
  TextWait.SetActive(league);
  Sharecode.SetActive(!league);
  BackButton.SetActive(!league);
  ShowCode(PrivateTableLaunch::RoomCode);
  BackButton.OnClick(*this, [this] { Popup_Msg.Show(); });
  No.OnClick(*this, [this] { Popup_Msg.Hide(); });
  Yes.OnClick(*this, [this] { OnClickBackGame(); });
  if (league) {
    StartGame.Hide();
    Run(WaitForLeague());
    return;
  }
  StartGame.OnClick(*this, [this] {
    StartGamePrivateTable_Events();
    OnClickStartGame();
  });
}

void PrivateTableCreated::OnClickBackGame() const {
  object().Hide();
  RoomReturn::Lobby();
}

bool PrivateTableCreated::CloseLeaveQuestion() const {
  if (!Popup_Msg.IsActive()) return false;
  Popup_Msg.Hide();
  return true;
}

Routine PrivateTableCreated::WaitForLeague() {
  // The setting is in minutes: 2 gives a wait of 120 seconds.
  co_await Seconds(LeagueLaunch::WaitMinutes * 60.0);
  // The panel may have gone during the wait, and the test for the master client keeps the other
  // phones from asking too.
  if (IsEnabled() && RoomClient::Instance().IsMasterClient()) StartGamePrivateTable_Events();
}

void PrivateTableCreated::OnClickStartGame() {
  const int players = RoomClient::Instance().Room().PlayerCount();
  // Closed round one player, the table could never be played.
  if (players < 2) return;
  RoomClient::Instance().CloseRoom();
  Utility::NumberOfPlayersPlaying = players;
  SettingsStore::SetInt(Constants::KEY_PLAYERS, players);
  Constants::GamePlay = Constants::GamePlay_MultiPlayer;
}

void PrivateTableCreated::CheckPlayerForPrivateTable() {
  if (LeagueLaunch::LeagueGame) return;
  const net::RoomInfo& room = RoomClient::Instance().Room();
  // With four expected and three present, the button goes and nothing is started.
  if (room.PlayerCount() != Utility::NumberOfPlayersPlaying) return StartGame.Hide();
  // The phone that created the code does the closing. A room that is already closed ends the check
  // here, so further changes schedule no second start.
  if (!PrivateTableLaunch::RoomCodeCreated || !room.open) return;
  RoomClient::Instance().CloseRoom();
  After(1, [this] { StartGamePrivateTable_Events(); });
}

}  // namespace tavlora
