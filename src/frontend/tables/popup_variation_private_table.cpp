/*
 * Creates a private table under a fresh seven-digit code, or enters the lobby to look for a typed
 * one. Creating places the bet, stores the seats and the code, opens the room and then sends a
 * pending challenge with that same code. RoomCode and RoomCodeCreated record which table is meant
 * and whether it was created here; Join later reads the code from there.
 */
#include "frontend/tables/popup_variation_private_table.h"

#include <utility>

#include "core/photon_manager.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "core/utility.h"
#include "frontend/friends/freinddata_fields.h"
#include "frontend/shared/menu_desk.h"
#include "platform/engine/random.h"

namespace tavlora {
namespace {

// The challenged friend's card joins a table of two.
constexpr int kChallengeSeats = 2;

bool IsChallenge() { return FreinddataFields::FbFreindChallengeActive; }

}  // namespace

void PopupVariationPrivateTable::Awake() {
  Instance = this;
  NoOfPlayers.OnChosen(*this, [this] { OnPlayersChosen(); });
  CreateTable.OnClick(*this, [this] { OnClickedCreateTable(); });
  JoinTable.OnClick(*this, [this] { OnClickedJoinTable(); });
  InputFieldRoomCode.OnSubmit(*this, [this] { OnClickedJoinTable(); });
}

int PopupVariationPrivateTable::Seats() const {
  if (IsChallenge()) return kChallengeSeats;
  // Option 3 gives four seats. Option 0 counts as no choice and falls back on the stored number of
  // players.
  return chosen_option_ > 0 ? chosen_option_ + 1 : Utility::NumberOfPlayersPlaying;
}

void PopupVariationPrivateTable::ShowSeats() const {
  NoOfPlayers.SetInteractable(!IsChallenge());
  // Option n is for n + 1 players.
  NoOfPlayers.SetIndex(Seats() - 1);
  CreateTable.SetLabel("Create for " + std::to_string(Seats()));
}

void PopupVariationPrivateTable::OnPlayersChosen() {
  // Stores the new option and compares the old one with it, so choosing the same option again does
  // not create another table.
  if (std::exchange(chosen_option_, NoOfPlayers.Index()) == NoOfPlayers.Index()) return;
  ShowSeats();
  OnClickedCreateTable();
}

void PopupVariationPrivateTable::OnClickedCreateTable() {
  if (!PlaceBet()) return;
  // Stored for the next time, when Seats falls back on it while nothing is chosen.
  Utility::NumberOfPlayersPlaying = Seats();
  RoomCodeCreated = true;
  RoomCode = CreateRandomRoomCode();
  CreatePrivateTable();
  // The flag is cleared only now because Seats reads it while the room is created and must still
  // give two. Clearing it in the same step keeps the next table from sending this challenge again.
  if (std::exchange(FreinddataFields::FbFreindChallengeActive, false)) SendChallenge();
}

std::string PopupVariationPrivateTable::CreateRandomRoomCode() {
  std::string code(7, '0');
  for (char& digit : code) digit = static_cast<char>(Random::Between('0', '8'));
  return code;
}

void PopupVariationPrivateTable::CreatePrivateTable() const {
  string_betamount = BetText();
  PhotonManager::Instance->CreateRoomPrivateTable(Constants::GAMETYPE_PRIVATE_TABLE, RoomCode,
                                                  static_cast<std::uint8_t>(Seats()),
                                                  Constants::GameMode, string_betamount);
}

void PopupVariationPrivateTable::SendChallenge() const {
  RPCController::Instance->GetChallenegeFriend(
      {{"TableCode", RoomCode},
       {"BetAmt", BetText()},
       {"UserId", Preferences::GetUserId()},
       {"FromUserId", FreinddataFields::IdOfFreindToWhomChallenged}},
      [](const auto&) {});
}

void PopupVariationPrivateTable::OnClickedJoinTable() const {
  const std::string code = CodeIn(InputFieldRoomCode);
  // A field with nothing but blanks counts as empty, and leaving here keeps the loader down and
  // the earlier code in place.
  if (code.empty()) return;
  MenuDesk::Instance->LoaderPanel.Show();
  RoomCodeCreated = false;
  RoomCode = code;
  JoinPrivateTable();
}

void PopupVariationPrivateTable::JoinPrivateTable() {
  net::RoomClient::Instance().JoinLobby(Constants::GAMETYPE_PRIVATE_TABLE);
}

void PopupVariationPrivateTable::Join() { PhotonManager::Instance->JoinRoomPrivateTable(RoomCode); }

}  // namespace tavlora
