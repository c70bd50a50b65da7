/*
 * Shows who has come to the table and decides when it is full enough to play. The owner polls it:
 * while the room is open, the master client closes it once it is full or a start was asked for,
 * and a later poll that finds it closed reports it complete or deserted. SitDown then follows a
 * complete table.
 */
#include "peermatch/gathering.h"

#include "core/constants.h"
#include "peermatch/game_board_setup.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {
namespace {

net::RoomClient& Client() { return net::RoomClient::Instance(); }

bool IsTeamTable() { return Constants::GameType == Constants::GAMETYPE_TEAM_UP; }

bool CanBePlayed(int players) {
  // A team table needs exactly kSeats players; another table takes from two up to kSeats.
  return players <= rules::kSeats && players >= (IsTeamTable() ? rules::kSeats : 2);
}

}  // namespace

Gathering::Gathering(GameController& game) : game_(game) {
  waiting_.StartAsked().Connect(*this, [this] { start_asked_ = true; });
}

Gathering::State Gathering::Poll() {
  if (!Client().InRoom()) return State::kWaiting;
  const net::RoomInfo& room = Client().Room();
  const int players = room.PlayerCount();
  if (!room.open) {
    if (!CanBePlayed(players)) return State::kDeserted;
    // A closed team table still waits until the teams of its players are known.
    return !IsTeamTable() || Seating::KnowsTeams(room.players) ? State::kComplete : State::kWaiting;
  }
  ShowPlayers(room.players);
  const bool ready = players == room.max_players || (start_asked_ && CanBePlayed(players));
  // The result is kept, so a close that returned false is tried again at the next poll.
  if (ready && !closing_ && Client().IsMasterClient()) closing_ = Client().CloseRoom();
  return State::kWaiting;
}

void Gathering::ShowPlayers(const std::vector<net::PlayerInfo>& players) {
  std::vector<int> actors;
  for (const net::PlayerInfo& player : players) actors.push_back(player.actor);
  // Stores the new list while comparing the old one, so that an unchanged table does not restart
  // its animations at each poll.
  if (actors == std::exchange(actors_shown_, actors)) return;
  for (std::size_t i = 0; i < kSearchingOrder.size(); ++i) {
    PlayerController& entry = *game_.gamePlayers[kSearchingOrder[i]];
    entry.StopRoutines();
    entry.RemoveDataForSearchingPlayerAnimation();
    if (i < players.size()) entry.SetDataForSearchingPlayerAnimation(DescribePlayer(players[i]));
  }
  waiting_.PlayersChanged();
}

Seating Gathering::SitDown() {
  waiting_.Hide();
  game_.SearchingPlayer.Hide();
  return Seating::GetPlayerListId(Client().Room().players, Client().LocalPlayer().actor,
                                  IsTeamTable());
}

}  // namespace tavlora::peer
