#pragma once

#include <string>
#include <vector>

#include "core/records/rpc_data.h"
#include "platform/engine/component.h"
#include "platform/json/string_map.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The popup in which the player changes name and avatar.
class NameEditor : public Component {
 public:
  using Component::Component;

  // With the present name and picture, and no avatars yet.
  void Open();
  void Close() const { object().Hide(); }
  void List(const std::vector<ModelJson::ProfilePicData>& avatars);
  void Select(const Object& row);
  std::string Name() const { return UserNameEditProfile.text(); }
  json::StringMap Request() const;

 private:
  // Lets the player save only what differs.
  void Update() override;
  void MoveTickTo(const Object& row);

  const ui::InputField UserNameEditProfile = Find("UserNameEditProfile");
  const ui::Button EditSaveButton = Find("EditSaveButton");
  const Object ProfilePicParentPanel = Find("ProfilePicParentPanel");
  // The address of the present picture, or the name of another avatar.
  std::string SelectedProfilePicUrl;
  Object SelectedProfileTickMark;
  Object present_row_;
};

}  // namespace tavlora
