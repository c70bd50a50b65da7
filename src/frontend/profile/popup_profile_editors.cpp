/*
 * Takes the name-and-picture editor and the country editor from opening to a saved profile.
 * Opening shows the popup at once and asks the server for the choices, which are listed after a
 * network check of their own. Saving runs behind the loader, and the reply is merged into the
 * stored profile. Both saves end in ShowSaved, which stores first and redraws second, because the
 * redraw reads the stored profile.
 */
#include "core/forms/forms.h"
#include "core/rpc_controller.h"
#include "frontend/profile/popup_profile.h"
#include "frontend/shared/menu_desk.h"

namespace tavlora {

void PopupProfile::BindEditors() {
  WhenMade(name_editor_.object(), [this](const Object& editor) {
    OnClick(editor, "EditButtonClosePopup", [this] { CloseProfilePopup(); });
    OnClick(editor, "EditSaveButton", [this] { UpdatePicNameData(); });
  });
  WhenMade(country_editor_.object(), [this](const Object& editor) {
    OnClick(editor, "EditConfirmButton", [this] { UpdateCountryData(); });
  });
}

void PopupProfile::OpenEditProfilePopup() {
  name_editor_->Open();
  card_.Close();
  GetProfilePicData();
}

void PopupProfile::GetProfilePicData() {
  AfterNetworkCheck([this] {
    RPCController::Instance->GetProfileData(ReplyTo(&PopupProfile::SetProfilePicData));
  });
}

void PopupProfile::SetProfilePicData(const std::vector<ModelJson::ProfilePicData>& profilePicData) {
  // The list is captured by value, so the step still has it if it runs after this handler has
  // returned.
  AfterNetworkCheck([this, profilePicData] { name_editor_->List(profilePicData); });
}

void PopupProfile::UpdatePicNameData() {
  BehindLoader([this] {
    // A name with a complaint is not sent. ShowMessagePopup also hides the loader, so this early
    // return still meets BehindLoader's demand.
    if (const auto complaint = forms::CheckName(name_editor_->Name())) {
      return MenuDesk::Instance->ShowMessagePopup(*complaint);
    }
    RPCController::Instance->GetUpdateData(name_editor_->Request(),
                                           ReplyTo(&PopupProfile::GetUpdateUserdata));
  });
}

void PopupProfile::GetUpdateUserdata(
    const ModelJson::UpdateProfilePicNameData& UpdateProfilePicName) {
  // Starts from the whole stored profile, so that only the name and the photo change and the gold
  // and the other fields are written back as they were.
  Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  profile.userName = UpdateProfilePicName.UserName;
  profile.photo = UpdateProfilePicName.imageUrl;
  name_editor_->Close();
  ShowSaved(std::move(profile));
}

void PopupProfile::OpenEditCountryProfilePopup() {
  country_editor_->Open();
  GetCountryData();
}

void PopupProfile::GetCountryData() {
  AfterNetworkCheck([this] {
    RPCController::Instance->GetCountryList({{"CountryId", "0"}},
                                            ReplyTo(&PopupProfile::SetCountryData));
  });
}

void PopupProfile::SetCountryData(const std::vector<ModelJson::CountryData>& CountryData) {
  AfterNetworkCheck([this, CountryData] { country_editor_->List(CountryData); });
}

void PopupProfile::UpdateCountryData() {
  BehindLoader([this] {
    // The loader stays up past this step. It goes down when the reply reaches ShowSaved, whose
    // message hides it.
    RPCController::Instance->GetCountryUpdate(country_editor_->Request(),
                                              ReplyTo(&PopupProfile::GetUpdateCountryData));
  });
}

void PopupProfile::GetUpdateCountryData(const ModelJson::CountryData& countrydata) {
  Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  profile.countryId = countrydata.CountryId;
  profile.countryFlag = countrydata.CountryFlag;
  profile.countryName = countrydata.CountryName;
  country_editor_->Close();
  ShowSaved(std::move(profile));
}

void PopupProfile::ShowSaved(Preferences::UserProfile profile) {
  Preferences::SetUserProfile(std::move(profile));
  LoadData();
  MenuDesk::Instance->ShowMessagePopup("Updated Successfully");
}

}  // namespace tavlora
