#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/records/rpc_data.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The next league's players under its countdown, at whose end a listed player can start.
class LeagueList {
 public:
  using Entry = ModelJson::LeaguePlayersListData;
  using Entries = std::vector<Entry>;
  using Moment = std::chrono::sys_seconds;

  // By the server's clock.
  struct Dates {
    Moment now;
    Moment start;
  };

  explicit LeagueList(Object panel);

  // With nobody listed yet.
  void Open();
  void Close();
  // Gives the dates when the league is near enough for a countdown.
  std::optional<Dates> List(const Entries& players);
  Routine CountDown(std::chrono::seconds remaining) const;
  // False when the player is not among those listed.
  bool OfferStart() const;

 private:
  void Clear();
  void AddRow(const Entry& player);
  void KeepTerms(const Entry& player);

  const Object LeaguePanel;
  const Object LeagueParentPanel = LeaguePanel.Find("LeagueParentPanel");
  const ui::Text HeadingLeagueTimer = LeaguePanel.Find("HeadingLeagueTimer");
  const ui::Text LeagueTerms = LeaguePanel.Find("LeagueTerms");
  const Object start_button_ = LeaguePanel.Find("StartLeagueGame");
  std::string RoomCodeLeague;
  std::string GoldPrize;
  bool listed_ = false;
};

}  // namespace tavlora
