#pragma once

#include "core/records/rpc_data.h"
#include "core/table_launch.h"
#include "frontend/tables/table_popup.h"

namespace tavlora {

// One partner books a team table and gets a share code; the other joins with that code. The backend
// names the room.
class PopupVariationTeamUp : public TablePopup, public TeamTableLaunch {
 public:
  using TablePopup::TablePopup;

  static inline Ref<PopupVariationTeamUp> Instance;

  void Team_Up_Room(const ModelJson::TeamUpData& TeamUpData);
  static void Join_Room(const ModelJson::TeamUpData& JoinData);
  void CreateTeamUpTable();
  static void JoinTeamUpTable();

  // This popup has opened a table.
  bool Creat = false;

 private:
  void Awake() override;

  void AskToPlay();
  void AskToJoin();

  const ui::Button CreateTable = Find("CreateTable");
  const ui::Button JoinTable = Find("JoinTable");
  const ui::InputField InputFieldRoomCode = Find("InputFieldRoomCode");
};

}  // namespace tavlora
