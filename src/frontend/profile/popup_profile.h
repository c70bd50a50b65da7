#pragma once

#include <functional>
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
#include "platform/engine/made.h"

namespace tavlora {

// Everything in the menu that is about the player's own account. It does the talking to the server;
// each popup is a small class of its own, made with the popup when that is first opened. It sits
// on the menu's canvas.
class PopupProfile : public Component {
 public:
  using Component::Component;

  static inline Ref<PopupProfile> Instance;
  Ref<RestClient> RClient;

  void LoadData() { card_.LoadData(); }
  void OpenProfilePopup() const { card_.Open(); }
  void CloseProfilePopup() const;
  // Stores and shows what a bet charge has answered.
  void ShowTotals(const ModelJson::GetUserTotalGoldData& totals);

  void OpenEditProfilePopup();
  void GetProfilePicData();
  void SetProfilePicData(const std::vector<ModelJson::ProfilePicData>& profilePicData);
  void UpdatePicNameData();
  void GetUpdateUserdata(const ModelJson::UpdateProfilePicNameData& UpdateProfilePicName);

  void OpenEditCountryProfilePopup();
  void GetCountryData();
  void SetCountryData(const std::vector<ModelJson::CountryData>& CountryData);
  void UpdateCountryData();
  void GetUpdateCountryData(const ModelJson::CountryData& countrydata);

  void GetLeaguePlayerData();
  void Getleagueplayer(const LeagueList::Entries& leaguePlayersListData);
  void SetLeaguePlayerData(const LeagueList::Entries& LeaguePlayersListData);
  Routine TimeDemo(LeagueList::Moment Now, LeagueList::Moment end);
  void StopTimeDemo();
  // The countdown goes on, and opens the list again when it ends.
  void DestroyLeaguePlayerList() { league_->Close(); }

  void Goldpurchasedetail(const ModelJson::WithdrawalResponseModelData& withdrawalResponseModel);
  void AssignReferalCode() const { invitation_->ShowOwnCode(); }
  void GetRefferCode(const ModelJson::ReferalStatus& referalStatus);

  // Fills the dropdown with the server's bets, then takes the loader down.
  void GetBetData(const ui::Dropdown& dropdown);
  void Getbetlist(const std::vector<ModelJson::BetData>& Bet);
  static void SetBetData(const std::vector<ModelJson::BetData>& BetData,
                         const ui::Dropdown& BetDropDown);

 private:
  friend struct Prefabs;

  void Awake() override;
  void Start() override;
  void BindCard();
  void BindEditors();
  void BindLeague();
  void BindWallet();

  void AfterNetworkCheck(Action step);
  // With the loader up from the start. The step has to take it down.
  void BehindLoader(Action step);
  // For a button: nothing but the network check happens behind the loader.
  Action Checked(Action step);
  // The action, except that in offline mode the offer to go online is shown instead.
  static Action UnlessOffline(Action action);
  template <class Handler>
  auto ReplyTo(Handler handler) {
    return Guard(std::bind_front(handler, this));
  }

  void ShowSaved(Preferences::UserProfile profile);

  // Binds the buttons of a popup once it is made.
  void WhenMade(const Object& popup, std::function<void(const Object&)> wiring) const {
    popup.WhenMade(Guard(std::move(wiring)));
  }
  void OnClick(const Object& popup, const char* button, Action action) const {
    ui::Button(popup.Find(button)).OnClick(*this, std::move(action));
  }

  ui::Button ButtonDp = Find("ButtonDp");
  ui::Button ButtonPlayerLeague = Find("ButtonPlayerLeague");
  ui::Button ButtonWithdraw = Find("ButtonWithdraw");
  ui::Button ButtonInvite = Find("ButtonInvite");
  ui::Dropdown PopupDropdown;

  ProfileCard card_{object()};
  const Made<NameEditor> name_editor_{Find("ImageEditProfilePopup")};
  const Made<CountryEditor> country_editor_{Find("ImageEditCountryProfilePopup")};
  const Made<LeagueList> league_{Find("LeaguePanel")};
  const Made<WithdrawalForm> withdrawal_{Find("WithdrawPanel")};
  const Made<Invitation> invitation_{Find("InvitePopup"), Find("ClaimPopup")};

  RoutineHandle TimerCoroutine;
  // Off from the end of a countdown until the player opens the list again, so that the list is
  // asked for only once more.
  bool enabled = true;
};

}  // namespace tavlora
