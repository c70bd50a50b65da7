#pragma once

#include <cstdint>
#include <string>

#include "board/game_board.h"
#include "match/results/result_popups.h"
#include "match/seats.h"
#include "match/turn_display.h"

namespace tavlora {

// The game scene's front: the board, the seats and what surrounds them. It runs no match itself;
// a MatchRunner does, which the scene's wiring adds after it.
class GameController : public Component, public Seats {
 public:
  GameController(Object canvas, GameBoard& board);

  static inline Ref<GameController> instance;
  static bool IsLocalGame();

  GameBoard& Board() const { return board_; }
  TurnDisplay& Turn() { return turn_; }
  const ResultPopups& Results() const { return results_; }
  // A board with nobody on it, under the variant and team setting of the launch settings.
  static rules::Board EmptyBoard();

  // Gives a seat index the die and lets its quarter blink.
  void AssignPlayerTurn(rules::Seat CurrentTurn);

  void ShowPot(std::int64_t gold) const;
  // Hides the loader, too.
  void ShowMessagePopup(const std::string& message) const;

  // With the seat index.
  Signal<rules::Seat> PlayerProfileButtonTapped;

  const Object LoaderPanel = Find("LoaderPanel");
  const Object ResponsePopup = Find("ResponsePopup");
  const Object PopupMenu = Find("PopupMenu");
  // By seat index.
  const std::array<ui::Text, rules::kSeats> PlayerChatBox =
      FindEach<ui::Text, rules::kSeats>("PlayerChatBox");
  const std::array<ui::Image, rules::kSeats> PlayerEmojiBox =
      FindEach<ui::Image, rules::kSeats>("PlayerEmojiBox");

 private:
  void Awake() override;
  void Start() override;
  void BindButtons();
  void SetDiceColor(const PlayerController& player);

  GameBoard& board_;
  TurnDisplay turn_{object(), board_};
  const ResultPopups results_{object(), *this};
  const ui::Text WinningAmount = Find("WinningAmount");
  const ui::Text TextMessage = ResponsePopup.Find("TextMessage");
  const ui::Button ButtonMenu = Find("ButtonMenu");
  const ui::Button ButtonInfo = Find("ButtonInfo");
};

}  // namespace tavlora
