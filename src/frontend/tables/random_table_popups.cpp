/*
 * Sends the player to a random table for two or for four. Both popups place the bet and then share
 * JoinRandomTable, but the one for two joins from a connection callback.
 */
#include "frontend/tables/random_table_popups.h"

#include "core/photon_manager.h"
#include "core/utility.h"

namespace tavlora {
namespace {

void JoinRandomTable(const std::string& game_type, std::uint8_t seats, const std::string& bet) {
  Utility::NumberOfPlayersPlaying = seats;
  PhotonManager::Instance->JoinRandomRoom(game_type, "", seats, Constants::GameMode, bet);
}

}  // namespace

void PopupVariation1On1::Awake() {
  Instance = this;
  ButtonPlay.OnClick(*this, [this] { GameJoin(); });
}

void PopupVariation1On1::GameJoin() {
  if (!PlaceBet()) return;
  // Saved now because enabling the popup resets the stepper to the minimum, so the callback cannot
  // read the bet from there.
  string_BetAmount = BetText();
  // A new connection opens the popup afresh, on "Classic", before this runs.
  PhotonManager::Instance->ConnectToPhoton(Guard([this, mode = Constants::GameMode] {
    // The popup may have closed while the connection was being made; then no table is joined.
    if (!IsEnabled()) return;
    modes_.Select(mode);
    JoinRandomTable(Constants::GAMETYPE_1_ON_1, 2, string_BetAmount);
  }));
}

void PopupVariation4Players::Awake() {
  Instance = this;
  ButtonPlay.OnClick(*this, [this] { GameJoin(); });
}

void PopupVariation4Players::GameJoin() const {
  if (PlaceBet()) JoinRandomTable(Constants::GAMETYPE_4_PLAYER, 4, BetText());
}

}  // namespace tavlora
