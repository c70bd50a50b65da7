/*
 * Dresses the game scene for a seated match and turns the match's progress into calls on the
 * board. Construction colours the seats, fills in the profiles of the seated players, shows team
 * names where there are teams, and last sets the pot and the info button. The turn and standing
 * methods keep no record of their own: they take a seat or the progress as an argument and apply
 * it to the shared game controller.
 */
#include "peermatch/game_board_setup.h"

#include <algorithm>

#include "core/constants.h"
#include "match/seats/team_name.h"
#include "platform/net/room_client.h"

namespace tavlora::peer {

ModelSocialProfile::Playerdata DescribePlayer(const net::PlayerInfo& player) {
  return {.UserId = player.user_id,
          .UserName = Utility::GetUserName(player),
          .CountryFlag = Utility::GetCountryFlag(player),
          .ProfilePic = Utility::GetPhoto(player),
          .countryName = Utility::GetCountryName(player)};
}

GameBoardSetup::GameBoardSetup(GameController& game, const Seating& seating)
    : game_(game), seating_(seating) {
  GameBoardColorSetup();
  SetPlayerBoardProperties();
  if (seating.teams) ShowTeams();
  Utility::NumberOfPlayersPlaying = seating.Count();
  game_.SetPot(Constants::UserBetAmount, seating.Count());
  // Listeners already on the button go first, so that one tap toggles the panel once.
  ButtonInfo.RemoveListeners();
  ButtonInfo.OnClick(*this, [this] { PopupInfo.SetActive(!PopupInfo.IsActive()); });
}

void GameBoardSetup::GameBoardColorSetup() const {
  for (const auto& player : game_.gamePlayers) {
    player->SetColorIndex(static_cast<Utility::ColorIndex>(seating_.colors[player->seat()]));
  }
}

void GameBoardSetup::SetPlayerBoardProperties() const {
  for (const net::PlayerInfo& occupant : net::RoomClient::Instance().Room().players) {
    const auto seat = seating_.SeatOf(occupant.actor);
    // An occupant who has no seat in this seating is passed over.
    if (seat) PlayerProfileSetup(PlayerAt(*seat), occupant);
  }
}

// Every phone turns the same circle, in which the first comer has the first colour, and names their
// team first.
void GameBoardSetup::ShowTeams() const {
  // The position of colour 0 is the first comer's seat, so the seating must contain that colour.
  // With colours {2, 3, 0, 1} it is seat 2: the seats in its team get name 0, the others name 1.
  const auto first_comer = std::ranges::find(seating_.colors, 0) - seating_.colors.begin();
  for (const auto& player : game_.gamePlayers) {
    const bool first_team = rules::TeamOf(player->seat()) == rules::TeamOf(first_comer);
    player->SetTeam(TeamName(first_team ? 0 : 1));
  }
}

void GameBoardSetup::PlayerProfileSetup(PlayerController& player, const net::PlayerInfo& occupant) {
  player.SetData(DescribePlayer(occupant));
  // Shown until the player's own flag, if any, has been loaded.
  const ui::Image& PlayerCountryPhoto = player.ImgCountryFlag();
  if (!PlayerCountryPhoto.picture()) PlayerCountryPhoto.SetPicture(Picture::Resource("bd"));
}

void GameBoardSetup::AssignPlayerTurn(rules::Seat CurrentTurn) const {
  TurnDisplay::Vibrate();
  DiceColorSetup(CurrentTurn);
  BoardCellBlinkAnimation(CurrentTurn);
  game_.Turn().TurnAnimation.SetActive(CurrentTurn == kOwnSeat);
}

void GameBoardSetup::BoardCellBlinkAnimation(rules::Seat seat) const {
  game_.Turn().StartBlinking(PlayerAt(seat), /*step_per_frame=*/0.05);
}

void GameBoardSetup::StopTurnAnnimation() const {
  game_.Turn().StopTimer();
  game_.Turn().TurnAnimation.Hide();
}

void GameBoardSetup::ShowStanding(const Progress& progress) const {
  for (const auto& player : game_.gamePlayers) {
    const rules::Seat seat = player->seat();
    player->LeftPlayerPanel().SetActive(!progress.board.seats[seat].playing);
    game_.Board().Pins().Container(seat).object().SetActive(seating_.IsTaken(seat));
    player->PlayersToAssignRank().Hide();
  }
  // The badges were hidden above, so a seat that is not in the list keeps no old one. A winner
  // list of {2, 0} gives seat 2 rank 1 and seat 0 rank 2.
  int rank = 0;
  for (const rules::Seat seat : progress.PlayerWinnerList) PlayerAt(seat).ShowRank(++rank);
}

void GameBoardSetup::Lobby() {
  net::RoomClient::Instance().LeaveLobby();
  GameController::Lobby();
}

Routine GameBoardSetup::ShowConnectedPopup() const {
  static constexpr char kConnected[] = "Player Connected";
  co_await Seconds(2.5);
  // A message already on show takes precedence, and the greeting is dropped rather than delayed.
  if (game_.ResponsePopup.IsActive()) co_return;
  ShowMessagePopup(kConnected);
  co_await Seconds(1.5);
  // A message that has come since must stay until it is read.
  if (ui::Text(game_.ResponsePopup.Find("TextMessage")).Get() == kConnected) {
    game_.ResponsePopup.Hide();
  }
}

void GameBoardSetup::FindMovablePins(const Progress& progress) const {
  game_.Board().MarkMovablePins(progress.Die(), Choices(progress));
}

std::vector<rules::PinNumber> Choices(const Progress& progress) {
  // Without a turn there is no seat to choose for, and the optional must not be dereferenced.
  if (!progress.turn) return {};
  return rules::MovablePins(progress.board, *progress.turn);
}

}  // namespace tavlora::peer
