#pragma once

#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/json/string_map.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The popup in which the player asks for gold to be paid out.
class WithdrawalForm : public Component {
 public:
  explicit WithdrawalForm(Object panel);

  void Open() const { object().Show(); }
  void Close() const { object().Hide(); }

  // With the request of a form that has passed its checks. The loader is up.
  Signal<const json::StringMap&> Submitted;

 private:
  void Submit();

  const ui::InputField WithDrawGoldAmount = Find("WithDrawGoldAmount");
  const ui::InputField WithDrawMessage = Find("WithDrawMessage");
  const ui::Dropdown PaymentMethod = Find("PaymentMethod");
  const ui::Text PaymentMethodText = Find("PaymentMethodText");
  const ui::Button ButtonWithdrawSubmit = Find("ButtonWithdrawSubmit");
  const ui::Button ButtonCloseWithdraw = Find("ButtonCloseWithdraw");
};

}  // namespace tavlora
