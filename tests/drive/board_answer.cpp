/*
 * Takes a snapshot of the running game for the driver, joining the rules' state with what the
 * board draws and who sits where.
 */
#include "drive/board_answer.h"

#include "drive/arguments.h"
#include "match/game_controller.h"
#include "platform/net/room_client.h"
#include "rules/standing.h"

namespace tavlora::drive {
namespace {

SeatAnswer ReadSeat(const GameBoard& board, const PlayerController& player) {
  const rules::Board& state = board.State();
  const rules::SeatState& seat = state.seats[player.seat()];
  SeatAnswer answer{seat.playing, player.UserId, Utility::ColorName(player.ColorIndex())};
  for (rules::PinNumber pin = 0; pin < rules::kPinsPerSeat; ++pin) {
    // The position comes from the board's drawing, not from the rules' state, so the two may be
    // compared.
    answer.pins[pin] = board.DrawnAt({player.seat(), pin});
    answer.marked[pin] = board.IsMarked({player.seat(), pin});
  }
  answer.captured = seat.captured;
  answer.finished = rules::HasFinished(state, player.seat());
  return answer;
}

}  // namespace

BoardAnswer ReadBoard() {
  // Must come first, as everything below goes through the instance.
  if (!GameController::instance) throw Refusal("there is no board in this scene");
  const GameBoard& board = GameController::instance->Board();
  BoardAnswer answer{board.SeatOnTurn().value_or(-1), board.DiceNumber(), board.CanRollByTap(),
                     board.AtRest()};
  for (const auto& player : GameController::instance->gamePlayers) {
    // Filed by seat, not by order in the list; a seat without a player keeps its defaults.
    answer.seats[player->seat()] = ReadSeat(board, *player);
  }
  answer.master = net::RoomClient::Instance().IsMasterClient();
  return answer;
}

}  // namespace tavlora::drive
