#pragma once

#include "core/records/rpc_data.h"
#include "frontend/profile/profile_card.h"

namespace tavlora {

// The popup in which the player asks for gold to be paid out.
class WithdrawalForm : public Scope {
 public:
  WithdrawalForm(Object panel, const ProfileCard& card);

  void Open() const { WithdrawPanel.Show(); }

 private:
  void Submit();
  void Goldpurchasedetail(
      const ModelJson::WithdrawalResponseModelData& withdrawalResponseModel) const;

  const ProfileCard& card_;
  const Object WithdrawPanel;
  const ui::InputField WithDrawGoldAmount = WithdrawPanel.Find("WithDrawGoldAmount");
  const ui::InputField WithDrawMessage = WithdrawPanel.Find("WithDrawMessage");
  const ui::Dropdown PaymentMethod = WithdrawPanel.Find("PaymentMethod");
  const ui::Text PaymentMethodText = WithdrawPanel.Find("PaymentMethodText");
  const ui::Button ButtonWithdrawSubmit = WithdrawPanel.Find("ButtonWithdrawSubmit");
  const ui::Button ButtonCloseWithdraw = WithdrawPanel.Find("ButtonCloseWithdraw");
};

}  // namespace tavlora
