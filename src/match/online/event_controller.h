/*
 * Sends this phone's requests and reports to the referee as JSON events, and feeds the referee's
 * events to the receiver, which holds some of them back until the board is at rest. The sending
 * methods share one path: RaiseEvent serialises the record and RaiseText sends it.
 */
#pragma once

#include <string>

#include "core/records/plugin_events.h"
#include "match/game_controller.h"
#include "match/online/event_receiver.h"
#include "match/online/move_reporter.h"
#include "platform/json/json.h"
#include "platform/net/frames/event.h"

namespace tavlora {

// The phone's end of the protocol with the referee. It exists only at a refereed table.
class EventController : public Component {
 public:
  EventController(Object canvas, GameController& game);

  // Set in Awake, so it must not be used before that has run.
  static inline Ref<EventController> Instance;

  TableChat& Chat() { return chat_; }

  void SendGameinitEvent();
  void SendDiceNumberEvent(const std::string& UserID);
  void PinSelected(const ModelSocialProfile::PinSelectModel& selection);
  void PinMoveDone(const ModelSocialProfile::PinMoveDoneModel& report);
  void PinBite(const ModelJson::PlayerBiteData& objdata);
  void StartPrivateGame();
  void PinWin(const std::string& UserId);
  void LeaveRoom(const std::string& UserId);
  void BackGround(const std::string& UserId);
  void ForeGround(const std::string& UserId);

  // Lost when the phone is in no room.
  template <class Record>
  void RaiseEvent(net::EventCode EventCode, const Record& data) {
    RaiseText(EventCode, json::Write(data));
  }

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  // Without this call, an event held back by a moving board would stay queued until another one
  // arrived.
  void Update() override { receiver_.HandleWaiting(); }

  void RaiseText(net::EventCode code, std::string content);
  void ServerResponse(net::EventCode Responsecode, const net::EventContent& data, int senderID);

  // Members are built in the order declared here: the reporter takes a reference to turns_, and
  // the receiver takes the other three, so it comes last.
  TurnReplay turns_;
  MoveReporter reporter_;
  TableChat chat_;
  EventReceiver receiver_;
};

}  // namespace tavlora
