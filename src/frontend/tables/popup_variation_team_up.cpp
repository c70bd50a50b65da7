/*
 * Books or joins a team table through the backend, then enters the room that the backend names.
 * AskToPlay and AskToJoin send the same kind of request with a different action, and their replies
 * go to Team_Up_Room and Join_Room. Both keep the booking and end in EnterTeamRoom, with "0" for
 * the partner who books and "1" for the one who joins. Room name and bet pass between these steps
 * in the launch settings.
 */
#include "frontend/tables/popup_variation_team_up.h"

#include "core/photon_manager.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/shared/menu_desk.h"
#include "rules/board.h"

namespace tavlora {
namespace {

constexpr char kUnknownRules[] = "This table plays by rules that this game does not know";

// Has to run before EnterTeamRoom, which reads the room name set here. The share code also goes
// into the saved profile.
void KeepBooking(const ModelJson::TeamUpData& booking) {
  auto profile = Preferences::GetProfileOrGuest();
  profile.RoomCode = booking.ShareCode;
  Preferences::SetUserProfile(std::move(profile));
  TeamTableLaunch::RoomName = booking.RoomName;
}

void EnterTeamRoom(const std::string& creator) {
  PhotonManager::Instance->creator = creator;
  PhotonManager::Instance->JoinOrCreateRoomTeamUp(Constants::GAMETYPE_TEAM_UP,
                                                  TeamTableLaunch::RoomName, 4, Constants::GameMode,
                                                  TeamTableLaunch::string_betamount);
}

}  // namespace

void PopupVariationTeamUp::Awake() {
  Instance = this;
  CreateTable.OnClick(*this, [this] { AskToPlay(); });
  JoinTable.OnClick(*this, [this] { AskToJoin(); });
  InputFieldRoomCode.OnSubmit(*this, [this] { AskToJoin(); });
}

void PopupVariationTeamUp::AskToPlay() {
  if (!PlaceBet()) return;
  RoomCodeCreated = true;
  string_betamount = BetText();
  RPCController::Instance->TeamUpRoom(
      {{"lobby", Constants::GAMETYPE_TEAM_UP},
       {"gameVariation", Constants::GameMode},
       {"bet", string_betamount},
       {"playerAction", "play"},
       {"userId", Preferences::GetUserId()}},
      Guard([this, mode = Constants::GameMode](const ModelJson::TeamUpData& booking) {
        // A reconnection on the way has put the popup back on "Classic".
        modes_.Select(mode);
        // The room is entered with Constants::GameMode, so the mode that was asked for must be
        // selected again before this call.
        Team_Up_Room(booking);
      }));
}

void PopupVariationTeamUp::Team_Up_Room(const ModelJson::TeamUpData& TeamUpData) {
  KeepBooking(TeamUpData);
  RoomCode = TeamUpData.ShareCode;
  CreateTeamUpTable();
}

void PopupVariationTeamUp::CreateTeamUpTable() {
  Creat = true;
  EnterTeamRoom("0");
}

void PopupVariationTeamUp::AskToJoin() {
  RoomCodeCreated = false;
  RoomCode = CodeIn(InputFieldRoomCode);
  if (RoomCode.empty()) return MenuDesk::Instance->ShowMessagePopup("Enter Code");
  MenuDesk::Instance->LoaderPanel.Show();
  // The bet may be left over from an earlier booking or join. When there is none, a default
  // json::Text is sent in its place.
  const json::Text last_bet =
      string_betamount.empty() ? json::Text() : json::Text(string_betamount);
  RPCController::Instance->TeamUpRoom({{"bet", last_bet},
                                       {"playerAction", "join"},
                                       {"shareCode", RoomCode},
                                       {"userId", Preferences::GetUserId()}},
                                      Guard(&Join_Room));
}

// The game scene builds its board from the mode, so one that it does not know gets no further.
void PopupVariationTeamUp::Join_Room(const ModelJson::TeamUpData& JoinData) {
  if (!rules::VariantNamed(JoinData.GameVariation.str())) {
    return MenuDesk::Instance->ShowMessagePopup(kUnknownRules);
  }
  // Comes after the rules check, so a refused table leaves the profile, the mode and the bet as
  // they were.
  KeepBooking(JoinData);
  Constants::GameMode = JoinData.GameVariation;
  // Mode and bet come from the booking, not from this popup's own controls, and must be set before
  // the room is entered, since EnterTeamRoom reads both.
  string_betamount = JoinData.Bet;
  JoinTeamUpTable();
}

void PopupVariationTeamUp::JoinTeamUpTable() { EnterTeamRoom("1"); }

}  // namespace tavlora
