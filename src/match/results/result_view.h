#pragma once

#include <cstdint>
#include <string>

#include "match/seats/player_controller.h"

namespace tavlora {

// One line of a result popup.
struct ResultRow {
  // A seat without a photo is shown by its pin.
  static ResultRow Of(const PlayerController& player, int rank, std::int64_t coins = 0);

  int rank = 1;
  std::string name;
  Picture photo;
  // Only the team popup shows them.
  std::int64_t coins = 0;
  // The first row wears it, unless the seat is only home and its team has not won yet.
  bool crown = true;
};

// What the result popups have in common: the rows, the turning rays and the two buttons.
class ResultView : public Component {
 public:
  using Component::Component;

  Routine TakeSSAndShare();
  // A trophy and confetti, or a sad pin.
  void SetFestive(bool festive) const { object().Set("festive", festive); }

 protected:
  static constexpr std::size_t kRows = rules::kSeats;

  void HideRows() const;
  void ShowRow(std::size_t slot, const ResultRow& row) const;
  void Start() override;

 private:
  void Update() override;

  const std::array<ui::Text, kRows> WinnerPlayersName =
      FindEach<ui::Text, kRows>("WinnerPlayersName");
  const std::array<ui::Image, kRows> WinnerPlayersPhoto =
      FindEach<ui::Image, kRows>("WinnerPlayersPhoto");
  const std::array<ui::Text, kRows> Rank = FindEach<ui::Text, kRows>("Rank");
  const ui::Button Button_Lobby = Find("Button_Lobby");
  const ui::Button Button_Share = Find("Button_Share");
  const Object Partical = Find("Partical");
};

}  // namespace tavlora
