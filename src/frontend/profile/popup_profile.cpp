/*
 * Binds the profile popup's card, editors, league and wallet, and holds the steps their buttons
 * share. A click can pass through the offline offer, then the loader and the network check, before
 * its action runs. Bet amounts take their own path, from a request to the dropdown remembered for
 * it.
 */
#include "frontend/profile/popup_profile.h"

#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/friends/player_profile_setup_game_play.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

void PopupProfile::Awake() { Instance = this; }

void PopupProfile::Start() {
  RClient = RestClient::OfScene();
  // LoadData runs again after a merge, and once below for what is already there.
  Preferences::ProfileMerged.Connect(*this, [this] { LoadData(); });
  BindCard();
  BindEditors();
  BindLeague();
  BindWallet();
  LoadData();
}

void PopupProfile::AfterNetworkCheck(Action step) {
  MenuDesk::Instance->WhenOnline(*this, std::move(step));
}

void PopupProfile::BehindLoader(Action step) {
  MenuDesk::Instance->LoaderPanel.Show();
  // The loader is still up when the step runs, so the step has to hide it.
  AfterNetworkCheck(std::move(step));
}

Action PopupProfile::Checked(Action step) {
  // Nothing is shown or checked until the returned action is called.
  return [this, step] {
    BehindLoader([step] {
      MenuDesk::Instance->LoaderPanel.Hide();
      step();
    });
  };
}

Action PopupProfile::UnlessOffline(Action action) {
  return [action = std::move(action)] {
    if (!MenuDesk::Instance->OfferToGoOnline()) action();
  };
}

void PopupProfile::BindCard() {
  // The offer comes first, so an offline click brings up no loader.
  ButtonDp.OnClick(*this, UnlessOffline(Checked([this] { OpenProfilePopup(); })));
  // The card's buttons can be bound only once it has been made.
  WhenMade(Find("ImageProfilePopup"), [this](const Object& card) {
    OnClick(card, "ButtonClosePopup", [this] { CloseProfilePopup(); });
    OnClick(card, "ButtonAccount", [this] {
      CloseProfilePopup();
      const Object& player = MenuDesk::Instance->MyPlayerProfile;
      player.GetComponent<PlayerProfileSetup_GamePlay>()->ShowOwnCard(card_.OwnPicture());
    });
    OnClick(card, "EditButtonDp", Checked([this] { OpenEditProfilePopup(); }));
    OnClick(card, "EditCountryButton", Checked([this] { OpenEditCountryProfilePopup(); }));
  });
}

void PopupProfile::CloseProfilePopup() const {
  card_.Close();
  // Hiding makes nothing.
  name_editor_.object().Hide();
}

void PopupProfile::ShowTotals(const ModelJson::GetUserTotalGoldData& totals) {
  StoreTotals(totals);
  card_.ShowTotals(totals);
}

void PopupProfile::GetBetData(const ui::Dropdown& dropdown) {
  // Only one dropdown is kept, so a reply fills the one named last.
  PopupDropdown = dropdown;
  RPCController::Instance->GetBetList(ReplyTo(&PopupProfile::Getbetlist));
}

void PopupProfile::Getbetlist(const std::vector<ModelJson::BetData>& Bet) {
  SetBetData(Bet, PopupDropdown);
}

void PopupProfile::SetBetData(const std::vector<ModelJson::BetData>& BetData,
                              const ui::Dropdown& BetDropDown) {
  std::vector<std::string> options;
  for (const ModelJson::BetData& bet : BetData) options.push_back(bet.BetAmt);
  BetDropDown.SetOptions(std::move(options));
  // An empty list takes the loader down too.
  MenuDesk::Instance->LoaderPanel.Hide();
}

}  // namespace tavlora
