/*
 * Lets the player pick a name and an avatar and builds the request to save them. Open starts from
 * the stored values, List adds the avatars, Select notes the choice, and Update compares name and
 * picture with the stored ones to set the save button.
 */
#include "frontend/profile/name_editor.h"

#include "core/constants.h"
#include "core/forms/name.h"
#include "core/preferences.h"
#include "frontend/profile/prefabs.h"
#include "frontend/shared/web_picture.h"
#include "platform/device/settings_store.h"

namespace tavlora {
namespace {

constexpr char ProfilePicPPrefab[] = "profile/ProfilePicPPrefab";

std::string PresentPicture() { return SettingsStore::GetString(Constants::PHOTO); }

}  // namespace

void NameEditor::Open() {
  ProfilePicParentPanel.DestroyChildren();
  SelectedProfilePicUrl = PresentPicture();
  UserNameEditProfile.SetText(Preferences::GetProfileOrGuest().userName);
  EditSaveButton.SetInteractable(false);
  object().Show();
}

void NameEditor::List(const std::vector<ModelJson::ProfilePicData>& avatars) {
  ProfilePicParentPanel.DestroyChildren();
  for (const ModelJson::ProfilePicData& avatar : avatars) {
    const ui::Button row = ProfilePicParentPanel.Instantiate(ProfilePicPPrefab);
    const std::string address = avatar.Path.str() + avatar.imageUrl.str();
    row.SetLabel(avatar.imageUrl);
    row.OnClick(*this, [row] { Prefabs::OnSelectProfiolePic(row); });
    WebPicture::On(row.Find("Picture")).DownloadImgFromURL(address);
    // The label holds only imageUrl, but the stored picture is a full address: Path "p/" and
    // imageUrl "a.png" give "p/a.png". Select therefore needs to know which row is the present
    // one.
    if (address == PresentPicture()) MoveTickTo(present_row_ = row);
  }
}

void NameEditor::Select(const Object& row) {
  // The present row's label would differ from the stored address and turn the save button on.
  SelectedProfilePicUrl = row == present_row_ ? PresentPicture() : ui::Text(row).Get();
  MoveTickTo(row);
}

void NameEditor::MoveTickTo(const Object& row) {
  // Hidden before shown, so choosing the same row twice keeps its tick.
  SelectedProfileTickMark.Hide();
  SelectedProfileTickMark = row.Find("Tick");
  SelectedProfileTickMark.Show();
}

void NameEditor::Update() {
  const bool renamed = Name() != SettingsStore::GetString(Constants::USER_NAME);
  EditSaveButton.SetInteractable(renamed || SelectedProfilePicUrl != PresentPicture());
}

json::StringMap NameEditor::Request() const {
  return {{"imageUrl", SelectedProfilePicUrl},
          {"UserName", std::string(forms::TrimName(Name()))},
          {"UserId", Preferences::GetUserId()}};
}

}  // namespace tavlora
