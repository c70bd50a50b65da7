/*
 * Sets up the four seats and passes the match's records on to them. Positions, user ids and seat
 * indexes are three different keys: online player data is matched by position, while position
 * lists and offline data go straight to a seat index. SetPlayerPositions therefore has to run
 * before SetColor and SetPlayerData, which find seats through the positions it stores.
 */
#include "match/seats/seats.h"

#include <algorithm>

#include "core/constants.h"
#include "match/seats/team_name.h"

namespace tavlora {
namespace {

PlayerController* FirstOf(const auto& players, auto matches) {
  const auto found = std::ranges::find_if(players, matches);
  return found == players.end() ? nullptr : found->get();
}

// A list may be shorter or longer than the table: two entries touch seats 0 and 1, and six entries
// stop at the fourth seat.
int SeatsIn(const Seats::Positions& positions) {
  return static_cast<int>(std::min<std::size_t>(positions.size(), rules::kSeats));
}

}  // namespace

// Seats already in the order stay, even if also would refuse them, and none is added twice. Given
// {2, 0} and an also that accepts 0 and 1, the result is {2, 0, 1}.
std::vector<rules::Seat> ThenTheRest(std::vector<rules::Seat> order,
                                     const std::function<bool(rules::Seat)>& also) {
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    if (also(seat) && std::ranges::count(order, seat) == 0) order.push_back(seat);
  }
  return order;
}

Seats::Seats(const Object& canvas, GameBoard& board)
    : SearchingPlayer(canvas.Find("SearchingPlayer")) {
  const auto panels = canvas.FindEach<Object, rules::kSeats>("gamePlayers");
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    // Seat 1 gets Playerlist_2 and seat 2 gets Playerlist_1, so the two seats of a two-player game
    // take the first two entries.
    gamePlayers[seat] = &panels[seat].Add<PlayerController>(
        board, seat, SearchingPlayer, "Playerlist_" + std::to_string(kSearchingOrder[seat]));
  }
}

PlayerController* Seats::GetPlayer(int pos) const {
  return FirstOf(gamePlayers, [&](const auto& player) { return player->Position() == pos; });
}

PlayerController* Seats::GetPlayer(std::string_view UserId) const {
  // Seats without a player hold an empty id, so the search would return one of them as a match.
  if (UserId.empty()) return nullptr;
  return FirstOf(gamePlayers, [&](const auto& player) { return player->UserId == UserId; });
}

void Seats::SetPlayerPositions(const Positions& positions) const {
  for (rules::Seat seat = 0; seat < SeatsIn(positions); ++seat) {
    gamePlayers[seat]->SetPosition(positions[seat].Pos);
    // The match numbers its seats alike on every phone, so a team is named by them.
    if (Constants::IsTeamUpEnabled) {
      gamePlayers[seat]->SetTeam(TeamName(rules::TeamOf(positions[seat].Pos)));
    }
  }
}

// A seat with a player has that player's colour already; an empty one takes its position's.
void Seats::SetColor(const Positions& positions) const {
  for (rules::Seat seat = 0; seat < SeatsIn(positions); ++seat) {
    const int position = positions[seat].Pos;
    const PlayerController* holder = GetPlayer(position);
    // The position is cast to a colour below, so a number that is no seat must be passed over, as
    // must a position nobody holds.
    if (!holder || !holder->UserId.empty() || !rules::IsSeat(position)) continue;
    gamePlayers[seat]->SetColorIndex(static_cast<Utility::ColorIndex>(position));
  }
}

void Seats::SetPlayerData(const std::vector<ModelSocialProfile::Playerdata>& players) const {
  // The panel is made when first shown, so this comes before the loop looks up entries in it.
  SearchingPlayerAnimationSetup();
  for (const auto& data : players) {
    // A record whose position no seat holds is skipped.
    PlayerController* player = GetPlayer(data.position);
    if (!player) continue;
    // The pictures of an earlier occupant may still be on their way.
    player->StopRoutines();
    // Both calls start picture loads on the player's component, so they must follow StopRoutines,
    // which would cancel them.
    player->SetDataForSearchingPlayerAnimation(data);
    player->SetData(data);
  }
}

void Seats::SetPlayerDataForOfflineMode(
    const std::vector<ModelSocialProfile::PlayerdataOffline>& players) const {
  for (const auto& data : players) {
    // In a local game the position is the seat index; at throws for one outside the table.
    gamePlayers.at(data.position)
        ->SetDataForOffline(
            {.UserName = data.UserName, .ColorIndex = std::to_string(data.ColorIndex)});
  }
}

void Seats::SearchingPlayerAnimationSetup() const {
  SearchingPlayer.Show();
  const bool four = Constants::GameType != Constants::GAMETYPE_1_ON_1;
  // These entries belong to seats 1 and 3, which stay empty when two play.
  SearchingPlayer.Find("Playerlist_2").SetActive(four);
  SearchingPlayer.Find("Playerlist_3").SetActive(four);
}

}  // namespace tavlora
