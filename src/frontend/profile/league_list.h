#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/records/rpc_data.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The next league's players under its countdown, at whose end a listed player can start.
class LeagueList : public Component {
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

  const Object LeagueParentPanel = Find("LeagueParentPanel");
  const ui::Text HeadingLeagueTimer = Find("HeadingLeagueTimer");
  const ui::Text LeagueTerms = Find("LeagueTerms");
  const Object start_button_ = Find("StartLeagueGame");
  std::string RoomCodeLeague;
  std::string GoldPrize;
  bool listed_ = false;
};

}  // namespace tavlora
