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
  static void LoadMenuScene();

  void Rejoin(const ModelSocialProfile::PresentRoomName& room);

  // The phone turned out to be in its room still: it only has to say that it is back.
  static inline Signal<> StillInRoom;

 private:
  void Awake() override;
  void RejoinLater();
  void Rejoinwithwait();
  void OnJoinFailed() { RejoinLater(); }

  ModelSocialProfile::PresentRoomName presentRoomNames;
  RoutineHandle next_attempt_;
};

}  // namespace tavlora
