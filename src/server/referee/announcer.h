#pragma once

#include <string>
#include <vector>

#include "platform/json/json.h"
#include "server/referee/roster.h"
#include "server/referee/terms.h"
#include "server/rooms/room_plugin.h"

namespace tavlora::server::referee {

// The table's voice, and its hand on the door.
class Announcer {
 public:
  Announcer(PluginHost& room, const Terms& terms, Roster& roster)
      : room_(room), terms_(terms), roster_(roster) {}

  template <class Record>
  void Tell(const Player& player, net::EventCode code, const Record& record) {
    room_.Send(player.actor, {.code = code, .content = json::Write(record)});
  }
  template <class Record>
  void TellAll(net::EventCode code, const Record& record, int sender = net::kPluginActor) {
    room_.SendToAll({.code = code, .sender = sender, .content = json::Write(record)});
  }

  void TellSeating(const Player& player);
  // The seating, the start, and who has left since.
  void TellStart(const Player& player);
  void TellNotice(const Player& player, const std::string& text);
  void TellResult(const Player& player, const std::vector<Payout>& payouts);

  // Lets the phone go back to the menu.
  void GrantLeave(const Player& player);
  // Frees the player's place in the room, and tells the others if it was a seat.
  void ShowOut(Player& player);

 private:
  PluginHost& room_;
  const Terms& terms_;
  Roster& roster_;
};

// Colour follows position.
const char* ColourAt(rules::Seat position);

}  // namespace tavlora::server::referee
