#include "frontend/profile/popup_profile.h"

#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/friends/player_profile_setup_game_play.h"
#include "frontend/menu/menu.h"
#include "frontend/profile/menu_steps.h"

namespace tavlora {

void PopupProfile::Awake() { Instance = this; }

void PopupProfile::Start() {
  RClient = RestClient::OfScene();
  Preferences::ProfileMerged.Connect(*this, [this] { LoadData(); });
  BindButtons();
  LoadData();
}

void PopupProfile::Update() {
  name_editor_.Update();
  country_editor_.Update();
}

void PopupProfile::BindButtons() {
  const auto checked = [this](Action step) {
    return [this, step] { AfterNetworkCheck(*this, step); };
  };
  ButtonDp.OnClick(*this, UnlessOffline(checked([this] { OpenProfilePopup(); })));
  ButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  EditButtonDp.OnClick(*this, checked([this] { name_editor_.OpenEditProfilePopup(); }));
  EditButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  EditCountryButton.OnClick(*this,
                            checked([this] { country_editor_.OpenEditCountryProfilePopup(); }));
  ButtonAccount.OnClick(*this, [this] {
    CloseProfilePopup();
    PlayerProfileSetup_GamePlay::Instance->ShowOwnCard(card_.OwnPicture());
  });
  ButtonPlayerLeague.OnClick(*this, UnlessOffline(checked([this] { league_.Open(); })));
  ButtonWithdraw.OnClick(*this, UnlessOffline([this] { withdrawal_.Open(); }));
  ButtonInvite.OnClick(*this, UnlessOffline([this] { invitation_.Open(); }));
}

void PopupProfile::CloseProfilePopup() const {
  card_.Close();
  name_editor_.Close();
}

void PopupProfile::ShowTotals(const ModelJson::GetUserTotalGoldData& totals) {
  StoreTotals(totals);
  card_.ShowTotals(totals);
}

void PopupProfile::GetBetData(const ui::Dropdown& dropdown) {
  PopupDropdown = dropdown;
  RPCController::Instance->GetBetList(Guard([this](const auto& bets) { Getbetlist(bets); }));
}

void PopupProfile::Getbetlist(const std::vector<ModelJson::BetData>& Bet) const {
  SetBetData(Bet, PopupDropdown);
}

void PopupProfile::SetBetData(const std::vector<ModelJson::BetData>& BetData,
                              const ui::Dropdown& BetDropDown) {
  std::vector<std::string> options;
  for (const ModelJson::BetData& bet : BetData) options.push_back(bet.BetAmt);
  BetDropDown.SetOptions(std::move(options));
  Menu::Instance->LoaderPanel.Hide();
}

}  // namespace tavlora
