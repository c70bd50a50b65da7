/*
 * Describes a match as text for one returning player. Seats are written as actor numbers, because
 * each phone numbers the seats from its own. Due settles the flags, and ReadSnapshot gets the step
 * and the report back from them, so the two sides must change together.
 */
#include "core/constants.h"
#include "peermatch/table/snapshot.h"
#include "platform/json/json.h"
#include "rules/rules.h"

namespace tavlora::peer {
namespace {

using namespace ModelJson;

std::vector<PlayerPinProperties> ListPins(const rules::Board& board, const Seating& seating) {
  std::vector<PlayerPinProperties> pins;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    // ReadPins takes a seat without pins as one that has left.
    if (!board.seats[seat].playing) continue;
    for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
      pins.push_back({seating.PhotonPlayerID(seat), pin, board[{seat, pin}]});
    }
  }
  return pins;
}

std::vector<PlayerGameProperties> PlayerGamePropertiesUpdatedList(const Progress& progress,
                                                                  const Seating& seating) {
  std::vector<PlayerGameProperties> seats;
  for (rules::Seat seat = 0; seat < rules::kSeats; ++seat) {
    // Seats that have left are included, which keeps their captures.
    if (seating.IsTaken(seat)) seats.push_back(DescribeSeat(progress, seating, seat));
  }
  return seats;
}

std::vector<PlayerWinProperties> ListRanks(const Progress& progress, const Seating& seating) {
  std::vector<PlayerWinProperties> ranks;
  for (const rules::Seat seat : progress.PlayerWinnerList) {
    // The size is read before the record goes in, so ranks start at 1, as ReadRanks demands.
    ranks.push_back({static_cast<int>(ranks.size()) + 1, seating.PhotonPlayerID(seat)});
  }
  return ranks;
}

MovablePins ListMovablePins(const Progress& progress, rules::Seat addressee) {
  std::vector<int> marks;
  // This also makes sure that there is a turn to read below, since an empty OnTurn equals no seat.
  if (progress.OnTurn() != addressee) return {marks};
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    marks.push_back(rules::PlanMove(progress.board, *progress.turn, pin).has_value());
  }
  return {marks};
}

}  // namespace

// PlayerWinCount here is the number of seats ranked so far, the same for each seat, while in
// ListRanks it is the rank itself.
PlayerGameProperties DescribeSeat(const Progress& progress, const Seating& seating,
                                  rules::Seat seat) {
  const rules::SeatState& state = progress.board.seats[seat];
  std::vector<bool> home;
  for (const rules::PathIndex pin : state.pins) home.push_back(pin == rules::kHome);
  return {.PlayerID = seating.PhotonPlayerID(seat),
          .OpponentPinBite = state.captured,
          .IsContainerAlreadyWins = rules::HasFinished(progress.board, seat),
          .PlayerWinCount = static_cast<int>(progress.PlayerWinnerList.size()),
          .PinWinStatus = std::move(home)};
}

net::TextMap WriteSnapshot(const Progress& progress, const Seating& seating,
                           rules::Seat addressee) {
  const std::optional<rules::Step> due = progress.Due();
  // Nothing is due once the move is reported, nor ahead of the first turn, so both count as moved.
  // In the second case on_turn is kNobody, which ReadTurn accepts only with KEY_PIN_MOVE_DONE
  // True.
  const bool moved = due == rules::Step::Done || !due;
  const int on_turn = progress.turn ? seating.PhotonPlayerID(progress.turn->seat) : kNobody;
  // After a roll of 5 with a pin to choose, KEY_DICENUMBER is 5, KEY_DICE_ROLL is True and the
  // other four flags are False, which reads back as Step::Choose.
  return {{Constants::KEY_OTHERPLAYERID, std::to_string(seating.PhotonPlayerID(addressee))},
          {Constants::KEY_JSONDATA, json::Write(ListPins(progress.board, seating))},
          {Constants::KEY_PLAYER_GAME_PROPERTIES,
           json::Write(PlayerGamePropertiesUpdatedList(progress, seating))},
          {Constants::KEY_PLAYER_WIN_PROPERTIES, json::Write(ListRanks(progress, seating))},
          {Constants::KEY_MOVABLE_PIN, json::Write(ListMovablePins(progress, addressee))},
          {Constants::KEY_TIME_DURATION, "0"},
          {Constants::KEY_SENDERID, std::to_string(on_turn)},
          {Constants::KEY_VALIDTOROLL, FlagText(due == rules::Step::Roll)},
          {Constants::KEY_PIN_MOVE, FlagText(due == rules::Step::Done)},
          {Constants::KEY_PIN_MOVE_DONE, FlagText(!due)},
          {Constants::KEY_ASSIGN_PLAYER_MOVE, FlagText(moved)},
          {Constants::KEY_DICENUMBER, std::to_string(progress.Die())},
          {Constants::KEY_DICE_ROLL, FlagText(due != rules::Step::Roll)}};
}

}  // namespace tavlora::peer
