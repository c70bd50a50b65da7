#pragma once

#include "peermatch/play/comeback.h"
#include "peermatch/play/duties.h"
#include "peermatch/play/match_end.h"

namespace tavlora::peer {

// A match from its seating on. What arrives goes into the log at once; the screen and this phone's
// own events follow from there.
class PeerMatch : public Scope {
 public:
  PeerMatch(GameController& game, const Seating& seating, PeerEvents& events);

  void Update();
  void Receive(const PeerEvent& event);
  void ActivityChanged(const net::PlayerInfo& player);
  void PlayerGone(const net::PlayerInfo& player);
  void ConnectionLost() { comeback_.FallBehind(); }
  void Rejoined() { comeback_.Rejoined(); }

  const Seating& seating() const { return log_.seating(); }
  bool GameFinished() const { return log_.progress().IsOver(); }
  // The stake cannot be paid, or the pot has gone to another while this phone was away.
  Signal<const std::string&>& Refused() { return purse_.Refused; }

 private:
  void Follow(const std::optional<Change>& change);
  void Resume(const Progress& progress, Presence others);
  void TakeRollCall(Presence others);
  void ShowLog();

  PeerEvents& events_;
  MatchLog log_;
  GameBoardSetup setup_;
  MatchReplay replay_{setup_};
  TurnPlayer player_{setup_.game(), log_, replay_, events_};
  Duties duties_{log_, replay_, player_};
  Comeback comeback_;
  Purse purse_;
  MatchEnd end_{setup_, log_.seating(), purse_};
  RoutineHandle connected_notice_;
};

}  // namespace tavlora::peer
