#pragma once

#include <deque>
#include <string>

#include "core/records/rpc_data.h"
#include "match/online/move_reporter.h"
#include "match/online/table_chat.h"
#include "match/online/turn_replay.h"
#include "platform/net/frames/event.h"

namespace tavlora {

// Reads the referee's events and hands each to whoever shows it. An event that cannot be read, or
// that names what is not there, does nothing.
class EventReceiver : public Scope {
 public:
  EventReceiver(GameController& game, TableChat& chat, MoveReporter& reporter, TurnReplay& turns)
      : game_(game), chat_(chat), reporter_(reporter), turns_(turns) {}

  void Receive(net::EventCode code, std::string content);
  // What changes the board or the turn waits, in order, until the board is at rest.
  void HandleWaiting();

 private:
  struct Event {
    net::EventCode code = 0;
    std::string content;
  };

  bool HandleAtOnce(const Event& event);
  void Handle(const Event& event);
  void ListPlayers(const std::vector<ModelSocialProfile::Playerdata>& players);
  void PlayerLeft(const ModelSocialProfile::FlashMsgModel& message);
  void SetPositions(const Seats::Positions& positions);
  void DeclareWinner(const ModelSocialProfile::PlayerWinning& winner);
  void ShowNotice(const ModelSocialProfile::PushNotificationMsg& notice);
  Routine LeaveIfTurnedAway();
  void Leave(const ModelSocialProfile::BackgroundUserId& leaver);

  GameController& game_;
  TableChat& chat_;
  MoveReporter& reporter_;
  TurnReplay& turns_;
  std::deque<Event> waiting_;
};

}  // namespace tavlora
