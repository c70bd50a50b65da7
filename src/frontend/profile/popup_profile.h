#pragma once

#include <vector>

#include "core/records/http_replies.h"
#include "core/records/rpc_data.h"
#include "core/rest_client.h"
#include "frontend/profile/country_editor.h"
#include "frontend/profile/invitation.h"
#include "frontend/profile/league_list.h"
#include "frontend/profile/name_editor.h"
#include "frontend/profile/profile_card.h"
#include "frontend/profile/withdrawal_form.h"
#include "platform/engine/component.h"

namespace tavlora {

// Everything in the menu that is about the player's own account. It sits on the menu's canvas.
class PopupProfile : public Component {
 public:
  using Component::Component;
  static inline Ref<PopupProfile> Instance;

  Ref<RestClient> RClient;

  void LoadData() { card_.LoadData(); }
  void OpenProfilePopup() const { card_.Open(); }
  void CloseProfilePopup() const;
  void OpenEditProfilePopup() { name_editor_.OpenEditProfilePopup(); }
  void UpdatePicNameData() { name_editor_.UpdatePicNameData(); }
  void OpenEditCountryProfilePopup() { country_editor_.OpenEditCountryProfilePopup(); }
  void UpdateCountryData() { country_editor_.UpdateCountryData(); }
  void GetLeaguePlayerData() { league_.Open(); }
  void DestroyLeaguePlayerList() { league_.DestroyLeaguePlayerList(); }
  void AssignReferalCode() const { invitation_.AssignReferalCode(); }
  // Stores and shows what a bet charge has answered.
  void ShowTotals(const ModelJson::GetUserTotalGoldData& totals);

  // Fills the dropdown with the server's bets, then takes the loader down.
  void GetBetData(const ui::Dropdown& dropdown);

 private:
  friend struct Prefabs;

  void Awake() override;
  void Start() override;
  void Update() override;
  Action Checked(Action step);
  void BindCard();
  void BindEditors();
  void BindBar();
  void Getbetlist(const std::vector<ModelJson::BetData>& Bet) const;
  static void SetBetData(const std::vector<ModelJson::BetData>& BetData,
                         const ui::Dropdown& BetDropDown);

  ui::Button ButtonDp = Find("ButtonDp");
  ui::Button ButtonClosePopup = Find("ImageProfilePopup/ButtonClosePopup");
  ui::Button EditButtonDp = Find("EditButtonDp");
  ui::Button EditButtonClosePopup = Find("EditButtonClosePopup");
  ui::Button EditCountryButton = Find("EditCountryButton");
  ui::Button EditSaveButton = Find("EditSaveButton");
  ui::Button EditConfirmButton = Find("EditConfirmButton");
  ui::Button ButtonAccount = Find("ButtonAccount");
  ui::Button ButtonPlayerLeague = Find("ButtonPlayerLeague");
  ui::Button ButtonClosePlayerLeague = Find("ButtonClosePlayerLeague");
  ui::Button ButtonWithdraw = Find("ButtonWithdraw");
  ui::Button ButtonInvite = Find("ButtonInvite");
  ui::Dropdown PopupDropdown;

  ProfileCard card_{object()};
  NameEditor name_editor_{Find("ImageEditProfilePopup"), card_};
  CountryEditor country_editor_{Find("ImageEditCountryProfilePopup"), card_};
  LeagueList league_{Find("LeaguePanel")};
  WithdrawalForm withdrawal_{Find("WithdrawPanel"), card_};
  Invitation invitation_{Find("InvitePopup"), Find("ClaimPopup")};
};

}  // namespace tavlora
