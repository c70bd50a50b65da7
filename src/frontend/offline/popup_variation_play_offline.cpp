/*
 * Collects the player count, team play, names and colours for an offline game and starts it. Every
 * change of count or team play ends in SetTeamPlay, which stores both, while names and colours
 * stay in the rows until Play checks the names, gives both lists to Utility and loads the scene.
 */
#include "frontend/offline/popup_variation_play_offline.h"

#include "core/constants.h"
#include "core/forms/forms.h"
#include "frontend/shared/menu_desk.h"
#include "platform/device/settings_store.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void PopupVariationPlayOffline::Awake() {
  ButtonClosePopup.OnClick(*this, [this] { PopupPlayOffline.Hide(); });
  ButtonPlay.OnClick(*this, [this] { Play(); });
  ButtonPlayerUntick[0].OnClick(*this, [this] { Player2UntickCall(); });
  ButtonPlayerUntick[1].OnClick(*this, [this] { Player3UntickCall(); });
  ButtonPlayerUntick[2].OnClick(*this, [this] { Player4UntickCall(); });
  ButtonTeamUpModeDisable.OnClick(*this, [this] { TeamUpModeDisableClick(); });
  ButtonTeamUpModeEnable.OnClick(*this, [this] { TeamUpModeEnableClick(); });
}

void PopupVariationPlayOffline::OnEnable() { modes_.Select(Constants::GameMode_Classic); }

void PopupVariationPlayOffline::Start() {
  Player2UntickCall();
  Utility::SetPlayerSeletedColorList({});
}

void PopupVariationPlayOffline::TeamUpModeDisableClick() {
  // Choosing four players next keeps team play only if the rules allow it for four, and puts the
  // default colours back on the rows.
  SetTeamPlay(true);
  Player4UntickCall();
}

void PopupVariationPlayOffline::SelectPlayers(int players) {
  players_ = players;
  for (int choice = 0; choice < std::ssize(ButtonPlayertick); ++choice) {
    // For 3 players choice 1 matches, as 2 + 1 = 3, so only its ticked button shows.
    const bool selected = kFewestPlayers + choice == players;
    ButtonPlayertick[choice].SetActive(selected);
    ButtonPlayerUntick[choice].SetActive(!selected);
  }
  rows_.Offer(players);
  // A change of count can end team play but not begin it.
  SetTeamPlay(teams_ && rules::AllowsTeams(players));
}

void PopupVariationPlayOffline::SetTeamPlay(bool on) {
  teams_ = on;
  ButtonTeamUpModeEnable.SetActive(on);
  ButtonTeamUpModeDisable.SetActive(!on);
  WriteSeatSettings();
}

void PopupVariationPlayOffline::WriteSeatSettings() const {
  SettingsStore::SetInt(Constants::KEY_PLAYERS, players_);
  Utility::NumberOfPlayersPlaying = players_;
  Constants::IsTeamUpEnabled = teams_;
}

void PopupVariationPlayOffline::Play() const {
  Utility::NameList names = rows_._GetPlayerNameList();
  for (auto& [seat, name] : names) {
    // One bad name stops the start before Utility's lists change.
    if (const auto complaint = forms::CheckName(name)) {
      return MenuDesk::Instance->ShowMessagePopup(*complaint);
    }
    name = forms::TrimName(name);
  }
  // The other launchers write these too, perhaps since the choice was made here.
  WriteSeatSettings();
  Utility::SetPlayerNameList(std::move(names));
  Utility::SetPlayerSeletedColorList(rows_.ShownColors());
  Scenes::Load(Constants::Scene_GamePlayScene);
}

}  // namespace tavlora
