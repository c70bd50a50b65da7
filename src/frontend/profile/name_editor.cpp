#include "frontend/profile/name_editor.h"

#include "core/constants.h"
#include "core/forms/forms.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/menu/menu.h"
#include "frontend/profile/prefabs.h"
#include "platform/device/settings_store.h"

namespace tavlora {
namespace {

constexpr char ProfilePicPPrefab[] = "profile/ProfilePicPPrefab";

}  // namespace

void NameEditor::OpenEditProfilePopup() {
  ProfilePicParentPanel.DestroyChildren();
  SelectedProfilePicUrl.clear();
  UserNameEditProfile.SetText(Preferences::GetProfileOrGuest().userName);
  EditSaveButton.SetInteractable(false);
  GetProfilePicData();
  ImageEditProfilePopup.Show();
  card_.Close();
}

void NameEditor::Update() const {
  if (!ImageEditProfilePopup.IsActive()) return;
  const bool renamed = UserNameEditProfile.text() != SettingsStore::GetString(Constants::USER_NAME);
  EditSaveButton.SetInteractable(renamed || !SelectedProfilePicUrl.empty());
}

void NameEditor::GetProfilePicData() {
  RPCController::Instance->GetProfileData(
      Guard([this](const auto& avatars) { SetProfilePicData(avatars); }));
}

void NameEditor::SetProfilePicData(const std::vector<ModelJson::ProfilePicData>& profilePicData) {
  ProfilePicParentPanel.DestroyChildren();
  for (const ModelJson::ProfilePicData& avatar : profilePicData) {
    const ui::Button row = ProfilePicParentPanel.Instantiate(ProfilePicPPrefab);
    const std::string address = avatar.Path.str() + avatar.imageUrl.str();
    row.SetLabel(avatar.imageUrl);
    row.OnClick(*this, [row] { Prefabs::OnSelectProfiolePic(row); });
    WebPicture::On(row.Find("Picture")).DownloadImgFromURL(address);
    if (address == SettingsStore::GetString(Constants::PHOTO)) MoveTickTo(present_row_ = row);
  }
}

void NameEditor::Select(const Object& row) {
  SelectedProfilePicUrl = row == present_row_ ? "" : ui::Text(row).Get();
  MoveTickTo(row);
}

void NameEditor::MoveTickTo(const Object& row) {
  SelectedProfileTickMark.Hide();
  SelectedProfileTickMark = row.Find("Tick");
  SelectedProfileTickMark.Show();
}

void NameEditor::UpdatePicNameData() {
  const std::string name = UserNameEditProfile.text();
  if (const auto complaint = forms::CheckName(name)) {
    return Menu::Instance->ShowMessagePopup(*complaint);
  }
  RPCController::Instance->GetUpdateData(
      {{"imageUrl", SelectedProfilePicUrl},
       {"UserName", name},
       {"UserId", Preferences::GetUserId()}},
      Guard([this](const auto& saved) { GetUpdateUserdata(saved); }));
}

void NameEditor::GetUpdateUserdata(
    const ModelJson::UpdateProfilePicNameData& UpdateProfilePicName) {
  Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  profile.userName = UpdateProfilePicName.UserName;
  profile.photo = UpdateProfilePicName.imageUrl;
  Preferences::SetUserProfile(std::move(profile));
  Close();
  card_.LoadData();
  Menu::Instance->ShowMessagePopup("Updated Successfully");
}

}  // namespace tavlora
