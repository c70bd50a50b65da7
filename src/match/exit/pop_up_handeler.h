/*
 * Looks up the popup's text and buttons while the component is constructed, so the opener can set
 * the message and bind the buttons without waiting for Start.
 */
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The exit confirmation. Whoever opens it binds its buttons.
class PopUpHandeler : public Component {
 public:
  using Component::Component;

  // Set in Start, so construction alone does not fill it.
  static inline Ref<PopUpHandeler> instance;

  void LoadMessage(std::string msg) const { text_msg.Set(std::move(msg)); }

  const ui::Button Button_Close = Find("Button_Close");
  const ui::Button Button_Yes = Find("Button_Yes");

 private:
  void Start() override { instance = this; }

  const ui::Text text_msg = Find("text_msg");
};

}  // namespace tavlora
