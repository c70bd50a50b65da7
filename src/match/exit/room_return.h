#pragma once

#include "core/records/rpc_data.h"
#include "platform/engine/component.h"
#include "platform/engine/signal.h"

namespace tavlora {

// Where a phone goes from an online table: back to the menu, or after a lost connection back into
// its room.
class RoomReturn : public Component {
 public:
  using Component::Component;

  // Leaves the room first, if there is one.
  static void Lobby();
  // After an online game, once the server has told the gold that it left.
  static void LoadMenuScene();

  void Rejoin(const ModelSocialProfile::PresentRoomName& room);

  // The phone turned out to be in its room still: it only has to say that it is back.
  static inline Signal<> StillInRoom;

 private:
  void Awake() override;
  Routine LoadMenuWithFreshProfile();
  void RejoinLater();
  void Rejoinwithwait();
  void OnJoinFailed() { RejoinLater(); }

  static inline Ref<RoomReturn> Instance;
  ModelSocialProfile::PresentRoomName presentRoomNames;
  bool profile_answered_ = false;
  RoutineHandle next_attempt_;
};

}  // namespace tavlora
