/*
 * Fills in a popup's message and shows it, with the popup that awoke last reachable through a
 * shared static reference.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// A one-button message popup. Its owner binds `ok`.
class ResponsePopupHandeller : public Component {
 public:
  explicit ResponsePopupHandeller(Object popup, std::string_view message_name = "TextMsg")
      : Component(std::move(popup)), TextMsg(Find(message_name)) {}

  static inline Ref<ResponsePopupHandeller> instance;

  // The text is set before the popup is shown, so an earlier message does not appear first.
  void Show(std::string message) const {
    TextMsg.Set(std::move(message));
    object().Show();
  }

  const ui::Text TextMsg;
  const ui::Button ok = Find("ok");

 private:
  void Awake() override { instance = this; }
};

}  // namespace tavlora
