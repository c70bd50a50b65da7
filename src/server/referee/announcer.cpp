/*
 * Turns players, payouts and the table's terms into the records that phones read, and sends them
 * through the room to one player or to the whole table. The roster supplies names and seats, and
 * the terms supply the bet. ShowOut is the exception that also changes state: it marks the player
 * as out and removes them from the room, so anything meant for that player must be sent before it.
 */
#include "server/referee/announcer.h"

#include <algorithm>
#include <array>

#include "core/constants.h"
#include "core/records/plugin_events.h"
#include "core/records/rpc_data.h"

namespace tavlora::server::referee {
namespace {

using namespace ModelSocialProfile;

// Every player sits at the bottom left of their own screen.
std::vector<PositionModel> PositionsSeenFrom(rules::Seat own) {
  // Entry i says where seat i appears on the screen of `own`. There is an entry for every seat,
  // taken or not, so the index can serve as the seat number.
  std::vector<PositionModel> positions;
  for (int index = 0; index < rules::kSeats; ++index) {
    positions.push_back({rules::SeatShownAt(own, index)});
  }
  return positions;
}

Playerdata Describe(const Player& player, int bet) {
  const SeatDetails& details = player.Details();
  return {.UserId = player.user,
          .UserName = details.name,
          .CountryFlag = details.country_flag,
          .ProfilePic = details.photo,
          .ColorIndex = ColourAt(player.position),
          .BetAmount = bet,
          .position = player.position,
          .countryName = details.country_name};
}

FlashMsgModel Farewell(const Player& player) {
  return {.MsgType = "PlayerLeft",
          .Msg = player.Details().name + " has left the table",
          .UserId = player.user,
          .Color = ColourAt(player.position)};
}

// Walks the roster and not the payouts, so the names come in roster order and a payout to an
// unlisted user adds none. Winners named A and B give "A & B".
std::string NamesOf(const std::vector<Payout>& payouts, Roster& roster) {
  std::string names;
  for (const Player& player : roster.Listed()) {
    if (std::ranges::count(payouts, player.user, &Payout::user) == 0) continue;
    names += (names.empty() ? "" : " & ") + player.Details().name;
  }
  return names;
}

}  // namespace

const char* ColourAt(rules::Seat position) {
  constexpr std::array kColours{"Red", "Yellow", "Green", "Blue"};
  // Position 0 is Red and 3 is Blue; at() throws for any other position instead of reading past
  // the array.
  return kColours.at(position);
}

// A phone files the players under the positions that it already has, hence the first list.
void Announcer::TellSeating(const Player& player) {
  std::vector<Playerdata> players;
  for (const Player& listed : roster_.Listed()) players.push_back(Describe(listed, terms_.bet));
  const std::vector<PositionModel> positions = PositionsSeenFrom(player.position);
  Tell(player, Constants::SET_POSITION, positions);
  Tell(player, Constants::SET_PLAYER_DATA, players);
  Tell(player, Constants::SET_POSITION, positions);
}

void Announcer::TellStart(const Player& player) {
  TellSeating(player);
  Tell(player, Constants::START_GAME, WelcomeMessage{"Good luck!"});
  // Gathering forgets its leavers before it returns Start, so whoever is out here left after that.
  for (const Player& leaver : roster_.With(Standing::Out)) {
    Tell(player, Constants::FLASH_MESSAGE, Farewell(leaver));
  }
}

void Announcer::TellNotice(const Player& player, const std::string& text) {
  Tell(player, Constants::RECIEVE_NO_PLAYER_FOUND_MSG, PushNotificationMsg{text});
}

// A phone celebrates only its own user, so each winning partner is named to themselves.
void Announcer::TellResult(const Player& player, const std::vector<Payout>& payouts) {
  const auto own = std::ranges::find(payouts, player.user, &Payout::user);
  // Someone who won nothing is shown the first payout. The list must not be empty, or at(0)
  // throws.
  const Payout& shown = own != payouts.end() ? *own : payouts.at(0);
  Tell(player, Constants::WINNER_DECLARED,
       PlayerWinning{.UserId = shown.user,
                     .WinningAmount = shown.amount,
                     .Name = NamesOf(payouts, roster_),
                     .Rank = 1,
                     .BetAmount = std::to_string(terms_.bet)});
}

void Announcer::GrantLeave(const Player& player) {
  Tell(player, Constants::LEAVE_PLAYER,
       BackgroundUserId{player.user, player.absences, player.position, std::to_string(terms_.bet)});
}

void Announcer::ShowOut(Player& player) {
  // Read before the standing is overwritten. An arrival who never had a seat goes without a
  // farewell, and a second call for the same player announces nothing, as they are already out.
  const bool had_seat = player.standing == Standing::Seated;
  player.standing = Standing::Out;
  // The player may have left the room before this, in which case there is no one to remove.
  if (room_.Info().Player(player.actor)) room_.Remove(player.actor);
  if (had_seat) TellAll(Constants::FLASH_MESSAGE, Farewell(player));
}

}  // namespace tavlora::server::referee
