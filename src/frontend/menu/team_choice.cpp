#include "frontend/menu/team_choice.h"

#include <algorithm>

#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/table_launch.h"

namespace tavlora {
namespace {

constexpr std::size_t kPlayers = 4;

std::string Team(std::size_t number) { return "Team_" + std::to_string(number); }

const std::string& CodeOf(const net::Properties& player) {
  return player.Get(Constants::ROOM_NAME);
}

std::vector<net::Properties> OthersIn(const net::RoomInfo& room, int own_actor) {
  std::vector<net::Properties> others;
  for (const net::PlayerInfo& player : room.players) {
    if (player.actor != own_actor) others.push_back(player.properties);
  }
  return others;
}

}  // namespace

json::Text ChooseTeamName(const std::vector<net::Properties>& others,
                          const std::string& share_code) {
  const auto partners = std::ranges::count(others, share_code, CodeOf);
  const auto partner = std::ranges::find(others, share_code, CodeOf);
  const auto last_two_are_a_pair = [&] {
    return CodeOf(others.back()) == CodeOf(others.end()[-2]);
  };
  if (partners == 0 && others.size() == 2 && last_two_are_a_pair()) return Team(2);
  const bool completes_first_team = others.size() == 3 && partner == others.begin();
  if (partners == 1 && (!completes_first_team || last_two_are_a_pair())) {
    return partner->Get(Constants::TEAM_NAME);
  }
  return Team(others.size() + 1);
}

bool FormTwoPairs(const std::vector<json::Text>& team_names) {
  return team_names.size() == kPlayers && std::ranges::all_of(team_names, [&](const auto& name) {
           return std::ranges::count(team_names, name) == 2;
         });
}

void TakeTeamSeat() {
  net::RoomClient& client = net::RoomClient::Instance();
  const net::RoomInfo& room = client.Room();
  const auto others = OthersIn(room, client.LocalPlayer().actor);
  const json::Text team = others.size() < kPlayers
                              ? ChooseTeamName(others, TeamTableLaunch::RoomCode)
                              : room.properties.Get(Constants::TEAM_NAME);
  client.SetPlayerProperties({{Constants::BET_AMOUNT, room.properties.Get(Constants::BET_AMOUNT)},
                              {Constants::ROOM_NAME, TeamTableLaunch::RoomCode},
                              {Constants::TEAM_NAME, team},
                              {Constants::TEAM_CREATOR, PhotonManager::Instance->creator}});
  std::vector<json::Text> teams{team};
  for (const net::Properties& other : others) teams.push_back(other.Get(Constants::TEAM_NAME));
  TeamSeating::TeamupGameStart = FormTwoPairs(teams);
}

}  // namespace tavlora
