#pragma once

#include <string>
#include <vector>

#include "core/records/rpc_data.h"
#include "platform/json/string_map.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The popup in which the player changes name and avatar.
class NameEditor : public Scope {
 public:
  explicit NameEditor(Object popup) : ImageEditProfilePopup(std::move(popup)) {}

  // With the present name and picture, and no avatars yet.
  void Open();
  void Close() const { ImageEditProfilePopup.Hide(); }
  void List(const std::vector<ModelJson::ProfilePicData>& avatars);
  void Select(const Object& row);
  // Lets the player save only what differs; once a frame.
  void Update() const;

  std::string Name() const { return UserNameEditProfile.text(); }
  json::StringMap Request() const;

 private:
  void MoveTickTo(const Object& row);

  const Object ImageEditProfilePopup;
  const ui::InputField UserNameEditProfile = ImageEditProfilePopup.Find("UserNameEditProfile");
  const ui::Button EditSaveButton = ImageEditProfilePopup.Find("EditSaveButton");
  const Object ProfilePicParentPanel = ImageEditProfilePopup.Find("ProfilePicParentPanel");
  // The address of the present picture, or the name of another avatar.
  std::string SelectedProfilePicUrl;
  Object SelectedProfileTickMark;
  Object present_row_;
};

}  // namespace tavlora
