/*
 * Builds the requests that find, join or create a table. Tables for random play lie in a lobby
 * named after their terms, so a search needs only that name and the number of seats. Private and
 * team tables lie in the plain lobby and are joined by room name.
 */
#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/records/room_properties.h"
#include "platform/json/json.h"

namespace tavlora {
namespace {

using ModelJson::RoomProperties;

// Players meet at random by this name alone.
std::string MatchingLobby(const RoomProperties& table) {
  // Lobby "L", mode "2" and bet "100" give "L_2100"; a bet of "500" gives "L_2500", so the two
  // never meet.
  return table.LobbyName.str() + "_" + table.GameMode.str() + table.BetAmount.str();
}

// The terms travel as one JSON text under a single key. The time to live keeps the seat of a
// player who has dropped out, which a rejoin depends on.
net::RoomOptions OptionsFor(const RoomProperties& table) {
  return {.max_players = table.MaxPlayer,
          .player_ttl_ms = ModelJson::kSeatKeptMilliseconds,
          .plugins = {"CustomPlugin"},
          .properties = {{Constants::ROOM_PROPERTIES, json::Write(table)}}};
}

// A table that is found by its code shows its terms in the lobby of its kind.
void JoinOrCreateListed(const RoomProperties& table) {
  net::RoomOptions options = OptionsFor(table);
  options.lobby_properties = {Constants::ROOM_PROPERTIES};
  net::RoomClient::Instance().JoinOrCreateRoom(table.GameRoom, options, table.LobbyName);
}

}  // namespace

void PhotonManager::JoinRandomRoom(const std::string& LobbyName, const std::string& RoomName,
                                   std::uint8_t MaxPlayer, const std::string& GameMode,
                                   const std::string& BetAmount) {
  const RoomProperties table{LobbyName, GameMode, BetAmount, MaxPlayer, RoomName};
  // Neither the room name nor the options are sent, and a search that finds nothing creates no
  // room. That failure reaches a net::RoomListener, not the attached receiver.
  net::RoomClient::Instance().JoinRandomRoom(MatchingLobby(table), MaxPlayer);
}

void PhotonManager::JoinOrCreateRoom(const std::string& LobbyName, const std::string& RoomName,
                                     std::uint8_t MaxPlayer, const std::string& GameMode,
                                     const std::string& BetAmount) {
  const RoomProperties table{LobbyName, GameMode, BetAmount, MaxPlayer, RoomName};
  // Equal terms give the lobby name that JoinRandomRoom searches, so this room can be found there.
  net::RoomClient::Instance().JoinOrCreateRoom(RoomName, OptionsFor(table), MatchingLobby(table));
}

void PhotonManager::CreateRoomPrivateTable(const std::string& LobbyName,
                                           const std::string& RoomName, std::uint8_t MaxPlayer,
                                           const std::string& GameMode,
                                           const std::string& BetAmount) {
  // Joins the table instead when a room of this name already exists.
  JoinOrCreateListed({LobbyName, GameMode, BetAmount, MaxPlayer, RoomName});
}

void PhotonManager::JoinRoomPrivateTable(const std::string& RoomName) {
  // Creates nothing: an unknown name ends in OnJoinRoomFailed.
  net::RoomClient::Instance().JoinRoom(RoomName);
}

void PhotonManager::JoinOrCreateRoomTeamUp(const std::string& LobbyName,
                                           const std::string& RoomName, std::uint8_t MaxPlayer,
                                           const std::string& GameMode,
                                           const std::string& BetAmount) {
  JoinOrCreateListed({LobbyName, GameMode, BetAmount, MaxPlayer, RoomName});
}

}  // namespace tavlora
