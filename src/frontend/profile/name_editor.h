#pragma once

#include <string>
#include <vector>

#include "core/records/rpc_data.h"
#include "frontend/profile/profile_card.h"

namespace tavlora {

// The popup in which the player changes name and avatar.
class NameEditor : public Scope {
 public:
  NameEditor(Object popup, ProfileCard& card)
      : card_(card), ImageEditProfilePopup(std::move(popup)) {}

  void OpenEditProfilePopup();
  void Select(const Object& row);
  void UpdatePicNameData();
  void Close() const { ImageEditProfilePopup.Hide(); }
  void Update() const;

 private:
  void GetProfilePicData();
  void SetProfilePicData(const std::vector<ModelJson::ProfilePicData>& profilePicData);
  void MoveTickTo(const Object& row);
  void GetUpdateUserdata(const ModelJson::UpdateProfilePicNameData& UpdateProfilePicName);

  ProfileCard& card_;
  const Object ImageEditProfilePopup;
  const ui::InputField UserNameEditProfile = ImageEditProfilePopup.Find("UserNameEditProfile");
  const ui::Button EditSaveButton = ImageEditProfilePopup.Find("EditSaveButton");
  const Object ProfilePicParentPanel = ImageEditProfilePopup.Find("ProfilePicParentPanel");

  // Empty while the present picture is to stay.
  std::string SelectedProfilePicUrl;
  Object SelectedProfileTickMark;
  Object present_row_;
};

}  // namespace tavlora
