#include "frontend/menu/matchmaking.h"

#include <algorithm>

#include "core/constants.h"
#include "core/photon_manager.h"
#include "core/preferences.h"
#include "frontend/menu/bet_charge.h"
#include "frontend/menu/menu.h"
#include "frontend/menu/table_terms.h"
#include "frontend/menu/team_choice.h"
#include "frontend/shared/gold_checks.h"
#include "frontend/tables/popup_variation_private_table.h"
#include "frontend/tables/popup_variation_team_up.h"
#include "frontend/tables/random_table_popups.h"
#include "platform/engine/clock.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

net::RoomClient& Client() { return net::RoomClient::Instance(); }

bool IsLaunching(std::string_view game_type) { return Constants::GameType == game_type; }

std::string NewRoomName() {
  using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10000>>;
  const auto ticks = std::chrono::floor<Tick>(Clock::Date().time_since_epoch()).count();
  const std::string fraction = std::to_string(10000 + ticks % 10000).substr(1);
  return Constants::GameMode + "_" + Clock::LocalDate("%y%d%m%I%M%S") + fraction +
         Preferences::GetUserId();
}

void OpenTable(const std::string& name, std::uint8_t seats, const std::string& bet) {
  PhotonManager::Instance->JoinOrCreateRoom(Constants::GameType, name, seats, Constants::GameMode,
                                            bet);
}

}  // namespace

void Matchmaking::ConnectedToMaster() {
  Recieved = false;
  if (menu_.AnyModeSelected) menu_.SuccessfullyConnectedToMaster();
}

void Matchmaking::CreatedRoom() {
  // The creator is in the room already, and the game scene must not start ahead of its terms.
  if (IsLaunching(Constants::GAMETYPE_PRIVATE_TABLE) && PrivateTableLaunch::RoomCodeCreated) {
    JoinedRoom();
  }
}

void Matchmaking::JoinedRoom() {
  Recieved = false;
  AdoptTermsOf(Client().Room());
  if (IsLaunching(Constants::GAMETYPE_TEAM_UP)) TakeTeamSeat();
  Scenes::Load(Constants::Scene_GamePlayScene);
  menu_.LoaderPanel.Hide();
}

void Matchmaking::OnPhotonRandomJoinFailed() {
  if (RetriesConnection()) return;
  if (IsLaunching(Constants::GAMETYPE_1_ON_1)) {
    OpenTable(NewRoomName(), 2, PopupVariation1On1::string_BetAmount);
  } else if (IsLaunching(Constants::GAMETYPE_4_PLAYER)) {
    OpenTable(NewRoomName(), 4, PopupVariation4Players::Instance->BetText());
  } else if (IsLaunching(Constants::GAMETYPE_TEAM_UP) && PopupVariationTeamUp::Instance->Creat) {
    PopupVariationTeamUp::Instance->CreateTeamUpTable();
  } else {
    menu_.ShowMessagePopup("No player found with the properties you select");
  }
}

void Matchmaking::PhotonJoinRoomFailed(const net::JoinError& codeAndMsg) {
  if (RetriesConnection()) return;
  const bool private_table = IsLaunching(Constants::GAMETYPE_PRIVATE_TABLE);
  const bool full = codeAndMsg.code == net::JoinError::kRoomFull;
  // A table that was listed a moment ago is opened anew, but a refusal of that is final.
  if (std::exchange(Recieved, false) && !full) {
    return OpenTable(PrivateTableLaunch::RoomCode, 4, PrivateTableLaunch::string_betamount);
  }
  menu_.ShowMessagePopup(codeAndMsg.message);
  if (private_table && full) menu_.After(1, Menu::LoadMenuScene);
}

void Matchmaking::OnPhotonCreateRoomFailed() const { menu_.ShowMessagePopup("Code Not Match"); }

void Matchmaking::PhotonPlayerConnected(const net::PlayerInfo&) {
  menu_.LoaderPanel.Hide();
  const bool one_on_one = IsLaunching(Constants::GAMETYPE_1_ON_1);
  if (!one_on_one && !IsLaunching(Constants::GAMETYPE_4_PLAYER)) return;
  if (Client().Room().PlayerCount() == (one_on_one ? 2 : 4)) return ChargeBetAndPlay();
  menu_.ShowMessagePopup("Searching Player... Please wait!");
  menu_.Response->ok.SetLabel("Back");
}

void Matchmaking::OnReceivedRoomListUpdate() {
  if (Recieved) return;
  const auto& rooms = Client().RoomList();
  const auto room = std::ranges::find(rooms, PrivateTableLaunch::RoomCode, &net::ListedRoom::name);
  const auto terms = room != rooms.end() ? TermsIn(room->properties) : std::nullopt;
  if (!terms) return menu_.ShowMessagePopup("Invalid code");
  if (!PassesBetTest(terms->bet)) return;
  Recieved = true;
  PrivateTableLaunch::string_betamount = std::to_string(terms->bet);
  Constants::GameMode = terms->game_mode;
  Constants::UserBetAmount = terms->bet;
  PopupVariationPrivateTable::Join();
}

void Matchmaking::ConnectionFailed(const std::string&) { menu_.ShowMessagePopup(kNoInternet); }

void Matchmaking::StopMatchmaking() {
  Recieved = false;
  Client().LeaveRoom();
  Client().LeaveLobby();
}

bool Matchmaking::RetriesConnection() {
  if (Client().IsConnectedAndReady()) return false;
  menu_.Run(ConnectToServer());
  return true;
}

Routine Matchmaking::ConnectToServer() {
  while (!Client().IsConnectedAndReady()) {
    PhotonManager::Instance->ConnectToPhoton();
    co_await Seconds(1);
  }
}

}  // namespace tavlora
