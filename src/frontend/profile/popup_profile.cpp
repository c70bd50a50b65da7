#include "frontend/profile/popup_profile.h"

#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/friends/player_profile_setup_game_play.h"
#include "frontend/menu/menu.h"

namespace tavlora {
namespace {

// The action, except that in offline mode the offer to go online is shown instead.
Action UnlessOffline(Action action) {
  return [action = std::move(action)] {
    if (!Menu::Instance->OfferToGoOnline()) action();
  };
}

// Shows the loader and checks the network. The step has to take the loader down.
void BehindLoader(Scope& owner, Action step) {
  Menu::Instance->LoaderPanel.Show();
  Menu::Instance->WhenOnline(owner, std::move(step));
}

}  // namespace

void PopupProfile::Awake() { Instance = this; }

void PopupProfile::Start() {
  RClient = RestClient::OfScene();
  Preferences::ProfileMerged.Connect(*this, [this] { LoadData(); });
  BindCard();
  BindEditors();
  BindBar();
  LoadData();
}

void PopupProfile::Update() {
  name_editor_.Update();
  country_editor_.Update();
}

// The step, after a network check behind the loader.
Action PopupProfile::Checked(Action step) {
  return [this, step] {
    BehindLoader(*this, [step] {
      Menu::Instance->LoaderPanel.Hide();
      step();
    });
  };
}

void PopupProfile::BindCard() {
  ButtonDp.OnClick(*this, UnlessOffline(Checked([this] { OpenProfilePopup(); })));
  ButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  ButtonAccount.OnClick(*this, [this] {
    CloseProfilePopup();
    PlayerProfileSetup_GamePlay::Instance->ShowOwnCard(card_.OwnPicture());
  });
}

void PopupProfile::BindEditors() {
  EditButtonDp.OnClick(*this, Checked([this] { OpenEditProfilePopup(); }));
  EditButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  EditSaveButton.OnClick(*this, [this] { BehindLoader(*this, [this] { UpdatePicNameData(); }); });
  EditCountryButton.OnClick(*this, Checked([this] { OpenEditCountryProfilePopup(); }));
  EditConfirmButton.OnClick(*this,
                            [this] { BehindLoader(*this, [this] { UpdateCountryData(); }); });
}

void PopupProfile::BindBar() {
  const Action invite = [this] {
    invitation_.Open();
    AssignReferalCode();
  };
  ButtonPlayerLeague.OnClick(*this, UnlessOffline(Checked([this] { GetLeaguePlayerData(); })));
  ButtonClosePlayerLeague.OnClick(*this, [this] { DestroyLeaguePlayerList(); });
  ButtonWithdraw.OnClick(*this, UnlessOffline([this] { withdrawal_.Open(); }));
  ButtonInvite.OnClick(*this, UnlessOffline(invite));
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
