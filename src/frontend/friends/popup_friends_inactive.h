/*
 * Shows and hides a popup whose close button is wired up on construction.
 */
#pragma once

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// Explains who the friends popup lists.
class PopupFriendsInactive : public Component {
 public:
  // The button and popup members are looked up after the base class has the object and before this
  // body runs, so the button can be used here.
  explicit PopupFriendsInactive(Object object) : Component(std::move(object)) {
    ButtonClosePopup.OnClick(*this, [this] { CloseProfilePopup(); });
  }

  void OpenProfilePopup() const { ImageFriendsInactivePopup.Show(); }
  void CloseProfilePopup() const { ImageFriendsInactivePopup.Hide(); }

 private:
  const ui::Button ButtonClosePopup = Find("ButtonClosePopup");
  const Object ImageFriendsInactivePopup = Find("ImageFriendsInactivePopup");
};

}  // namespace tavlora
