#pragma once

#include <cstdint>
#include <string>

#include "board/game_board.h"
#include "match/chat/chat_display.h"
#include "match/exit/room_return.h"
#include "match/results/result_popups.h"
#include "match/seats/seats.h"
#include "match/seats/turn_display.h"
#include "match/waiting/waiting_panels.h"

namespace tavlora {

// The game scene's front: the board, the seats and what surrounds them. It runs no match itself;
// a MatchRunner does, which the scene's wiring adds after it.
class GameController : public Component, public Seats {
 public:
  GameController(Object canvas, GameBoard& board);

  static inline Ref<GameController> instance;
  // A board with nobody on it, under the variant and team setting of the launch settings.
  static rules::Board EmptyBoard();

  GameBoard& Board() const { return board_; }
  TurnDisplay& Turn() { return turn_; }
  const WaitingPanels& Waiting() const { return waiting_; }
  const ResultPopups& Results() const { return results_; }
  ChatDisplay& Chat() { return chat_; }

  void PrivateTableStatus(bool Status) const { waiting_.PrivateTableStatus(Status); }
  // What the table is played for; an online table shows it.
  void SetPot(std::int64_t bet, int players) const;
  // Hides the loader, too.
  void ShowMessagePopup(const std::string& message) const;

  // Gives a seat index the die and lets its quarter blink.
  void AssignPlayerTurn(rules::Seat CurrentTurn);
  void SetDiceColor(rules::Seat seat) const;
  void StopBlinking() { turn_.StopBlinking(); }

  // Leaves the room first, if there is one.
  static void Lobby() { RoomReturn::Lobby(); }
  static void LoadMenuScene() { RoomReturn::LoadMenuScene(); }

  // With the seat index.
  Signal<rules::Seat> PlayerProfileButtonTapped;
  // The referee has started the match.
  bool IsGameStart = false;

  const Object LoaderPanel = Find("LoaderPanel");
  // Made when first shown.
  const Object ResponsePopup = Find("ResponsePopup");
  const Object PopupMenu = Find("PopupMenu");

 private:
  void Awake() override;
  void Start() override;

  GameBoard& board_;
  TurnDisplay turn_{object(), board_};
  const WaitingPanels waiting_{object()};
  const ResultPopups results_{object(), *this};
  ChatDisplay chat_{object()};
  const ui::Text WinningAmount = Find("WinningAmount");
  const ui::Button ButtonMenu = Find("ButtonMenu");
  const ui::Button ButtonInfo = Find("ButtonInfo");
  const std::array<ui::Button, rules::kSeats> PlayerProfileButton =
      FindEach<ui::Button, rules::kSeats>("PlayerProfileButton");
};

}  // namespace tavlora
