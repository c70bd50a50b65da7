/*
 * Takes an accepted invitation to its private table. Accept stores the code and starts a routine
 * that waits for the connection, tests the bet and then joins. under_way_ is tested again after
 * the wait and right before the join, so a late cancellation still counts.
 */
#include "frontend/tables/table_invitation.h"

#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/table_launch.h"
#include "core/utility.h"
#include "frontend/shared/gold_checks.h"
#include "frontend/shared/menu_desk.h"
#include "platform/json/decimal.h"

namespace tavlora {

void TableInvitation::Accept(bool as_creator) {
  if (TableCode.empty() || once) return;
  PrivateTableLaunch::RoomCode = TableCode;
  PrivateTableLaunch::RoomCodeCreated = as_creator;
  under_way_ = true;
  once = CreateORJoinTableChallenege();
  if (once) Run(JoinWhenReady());
}

bool TableInvitation::CreateORJoinTableChallenege() {
  return MenuDesk::Instance->OnPrivateTableBtnClicked();
}

Routine TableInvitation::JoinWhenReady() {
  // The wait comes before the test, so at least one frame passes even with a ready connection.
  do co_await NextFrame();
  while (under_way_ && !net::RoomClient::Instance().IsConnectedAndReady());
  // Cleared before the bet test, so the player can accept again after a refusal or a cancellation.
  once = false;
  if (under_way_ && PassesBetTest(ParseDecimal(BetAmount).value_or(0))) GameAutoJoin();
}

void TableInvitation::GameAutoJoin() {
  MenuDesk::Instance->WhenOnline(
      *this, [this] { JoinTable(); }, "Internet not Connected");
}

void TableInvitation::JoinTable() const {
  if (!under_way_) return;
  Utility::SetProfieToPhotonPlayer();
  PhotonManager::Instance->JoinOrCreateRoom(Constants::GAMETYPE_PRIVATE_TABLE, TableCode, seats_,
                                            Constants::GameMode, BetAmount);
}

}  // namespace tavlora
