#include "frontend/menu/launcher.h"

#include <algorithm>

#include "core/constants.h"
#include "core/photon_manager.h"
#include "frontend/friends/freinddata_fields.h"
#include "frontend/menu/menu.h"
#include "frontend/profile/popup_profile.h"
#include "frontend/shared/gold_checks.h"
#include "frontend/tables/table_popup.h"
#include "platform/device/settings_store.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

constexpr int kTeamMinimumGold = 500;

bool IsInvited() { return ChallengeLaunch::ChallengeGame || LeagueLaunch::LeagueGame; }

}  // namespace

Launcher::Launcher(Menu& menu)
    : menu_(menu),
      kinds_{{
          {Constants::GAMETYPE_1_ON_1, Constants::MinimumBetAmount, Scenes::Find("Button1On1"),
           Scenes::Find("ImagePopupVariation1On1")},
          {Constants::GAMETYPE_TEAM_UP, kTeamMinimumGold, Scenes::Find("ButtonTeamUp"),
           Scenes::Find("ImagePopupVariationTeamUp")},
          {Constants::GAMETYPE_4_PLAYER, Constants::MinimumBetAmount,
           Scenes::Find("Button4Players"), Scenes::Find("ImagePopupVariation4Players")},
          {Constants::GAMETYPE_PRIVATE_TABLE, Constants::MinimumBetAmount,
           Scenes::Find("ButtonPrivateTable"), Scenes::Find("ImagePopupVariationPrivateTable")},
      }},
      ButtonPlayOffline(Scenes::Find("ButtonPlayOffline")),
      ImagePopupVariationPlayOffline(Scenes::Find("ImagePopupVariationPlayOffline")) {
  CancelInvitation();
}

void Launcher::BindLaunchButtons() {
  for (const TableKind& kind : kinds_) {
    kind.button.OnClick(menu_, [this, &kind] { OnLaunchButton(kind); });
  }
  ButtonPlayOffline.OnClick(menu_, [this] { PlayOffline(); });
}

const Launcher::TableKind& Launcher::KindOf(const std::string& game_type) const {
  return kinds_.at(std::ranges::find(kinds_, game_type, &TableKind::game_type) - kinds_.begin());
}

void Launcher::OnLaunchButton(const TableKind& kind) {
  if (kind.game_type == Constants::GAMETYPE_PRIVATE_TABLE) {
    SettingsStore::SetInt(Constants::KEY_PLAYERS, 4);
  }
  if (kind.game_type == Constants::GAMETYPE_1_ON_1) menu_.LoaderPanel.Show();
  CancelInvitation();
  FreinddataFields::FbFreindChallengeActive = false;
  if (menu_.OfferToGoOnline()) return;
  if (HasGold(1)) Menu::GameMode(Constants::GameMode_Classic);
  Launch(kind);
}

bool Launcher::OnPrivateTableBtnClicked() {
  return Launch(KindOf(Constants::GAMETYPE_PRIVATE_TABLE));
}

bool Launcher::Launch(const TableKind& kind) {
  if (!PassesMinimumTest(kind.minimum_gold)) return false;
  CloseLaunchPopups();
  AnyModeSelected = true;
  Constants::GamePlay = Constants::GamePlay_MultiPlayer;
  Constants::GameType = kind.game_type;
  Constants::UserBetAmount = Constants::MinimumBetAmount;
  menu_.LoaderPanel.Show();
  if (net::RoomClient::Instance().IsConnectedAndReady()) {
    SuccessfullyConnectedToMaster();
  } else {
    PhotonManager::Instance->ConnectToPhoton();
  }
  return true;
}

// The loader stays up until the list of bets has come.
void Launcher::SuccessfullyConnectedToMaster() {
  if (IsInvited()) return;
  TablePopup& popup = *KindOf(Constants::GameType).popup.GetComponent<TablePopup>();
  popup.Open();
  PopupProfile::Instance->GetBetData(popup.BetList());
}

void Launcher::PlayOffline() {
  CloseLaunchPopups();
  Constants::GamePlay = Constants::GamePlay_Local;
  ImagePopupVariationPlayOffline.Show();
}

void Launcher::CloseLaunchPopups() {
  AnyModeSelected = false;
  for (const TableKind& kind : kinds_) kind.popup.Hide();
  ImagePopupVariationPlayOffline.Hide();
}

bool Launcher::IsLaunchPopupShown() const {
  return ImagePopupVariationPlayOffline.IsActive() ||
         std::ranges::any_of(kinds_, &Object::IsActive, &TableKind::popup);
}

bool Launcher::CancelInvitation() {
  if (!IsInvited()) return false;
  AnyModeSelected = false;
  ChallengeLaunch::ChallengeGame = false;
  LeagueLaunch::LeagueGame = false;
  return true;
}

}  // namespace tavlora
