#pragma once

#include "platform/engine/signal.h"
#include "platform/json/string_map.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The popup in which the player asks for gold to be paid out.
class WithdrawalForm : public Scope {
 public:
  explicit WithdrawalForm(Object panel);

  void Open() const { WithdrawPanel.Show(); }
  void Close() const { WithdrawPanel.Hide(); }

  // With the request of a form that has passed its checks. The loader is up.
  Signal<const json::StringMap&> Submitted;

 private:
  void Submit();

  const Object WithdrawPanel;
  const ui::InputField WithDrawGoldAmount = WithdrawPanel.Find("WithDrawGoldAmount");
  const ui::InputField WithDrawMessage = WithdrawPanel.Find("WithDrawMessage");
  const ui::Dropdown PaymentMethod = WithdrawPanel.Find("PaymentMethod");
  const ui::Text PaymentMethodText = WithdrawPanel.Find("PaymentMethodText");
  const ui::Button ButtonWithdrawSubmit = WithdrawPanel.Find("ButtonWithdrawSubmit");
  const ui::Button ButtonCloseWithdraw = WithdrawPanel.Find("ButtonCloseWithdraw");
};

}  // namespace tavlora
