#pragma once

#include "core/table_launch.h"
#include "frontend/tables/table_popup.h"

namespace tavlora {

// Opens a table under a new code, or joins one by its code.
class PopupVariationPrivateTable : public TablePopup, public PrivateTableLaunch {
 public:
  using TablePopup::TablePopup;

  static inline Ref<PopupVariationPrivateTable> Instance;

  void OnClickedCreateTable();
  static std::string CreateRandomRoomCode();
  void CreatePrivateTable() const;
  // Enters the lobby, whose room list the menu searches for the code.
  static void JoinPrivateTable();
  static void Join();

 private:
  void Awake() override;
  void OnEnable() override { ShowSeats(); }

  // Two for a challenge; otherwise the dropdown's choice or, while it has none, as many as last
  // time.
  int Seats() const;
  void ShowSeats() const;
  void OnPlayersChosen();
  void OnClickedJoinTable() const;
  void SendChallenge() const;

  int chosen_option_ = 0;
  const ui::Dropdown NoOfPlayers = Find("NoOfPlayers");
  const ui::Button CreateTable = Find("CreateTable");
  const ui::Button JoinTable = Find("JoinTable");
  const ui::InputField InputFieldRoomCode = Find("InputFieldRoomCode");
};

}  // namespace tavlora
