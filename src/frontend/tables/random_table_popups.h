#pragma once

#include "frontend/tables/table_popup.h"

// The tables at which strangers meet. When none has a free seat, the menu opens one.
namespace tavlora {

class PopupVariation1On1 : public TablePopup {
 public:
  using TablePopup::TablePopup;

  static inline Ref<PopupVariation1On1> Instance;
  // The bet of the last Play.
  static inline std::string string_BetAmount;

  // Connects first if it has to.
  void GameJoin();

 private:
  void Awake() override;
  void OnEnable() override { bet_.Reset(); }

  const ui::Button ButtonPlay = Find("ButtonPlay");
};

class PopupVariation4Players : public TablePopup {
 public:
  using TablePopup::TablePopup;

  static inline Ref<PopupVariation4Players> Instance;

  void GameJoin() const;

 private:
  void Awake() override;

  const ui::Button ButtonPlay = Find("ButtonPlay");
};

}  // namespace tavlora
