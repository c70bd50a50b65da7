#pragma once

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// Explains who the friends popup lists.
class PopupFriendsInactive : public Component {
 public:
  PopupFriendsInactive(Object object, const ui::Button& ButtonFriendsInactive)
      : Component(std::move(object)) {
    ButtonFriendsInactive.OnClick(*this, [this] { OpenProfilePopup(); });
    ButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  }

  void OpenProfilePopup() const { ImageFriendsInactivePopup.Show(); }
  void CloseProfilePopup() const { ImageFriendsInactivePopup.Hide(); }

 private:
  const ui::Button ButtonClosePopup = Find("ButtonClosePopup");
  const Object ImageFriendsInactivePopup = Find("ImageFriendsInactivePopup");
};

}  // namespace tavlora
