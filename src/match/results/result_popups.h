#pragma once

#include "core/records/plugin_events.h"
#include "match/results/win_handeler_play_offline.h"
#include "match/results/win_handeler_team_up_offline.h"
#include "match/seats/seats.h"
#include "platform/engine/made.h"

namespace tavlora {

// How a game ends on screen. Each popup hides the loader.
class ResultPopups {
 public:
  ResultPopups(const Object& canvas, const Seats& seats);

  // A seat of a local game has finished.
  void ShowLocalWin(const PlayerController& player, int rank, bool play_on) const;
  // A seat of a team is home while its partner still races.
  void ShowHome(const PlayerController& player, int rank) const;
  // The seats best first. The first is "You" when it is `own`; `gold` is what this phone's player
  // has won, if anything, and `lost` what it has lost.
  void ShowRanks(const std::vector<rules::Seat>& order, std::optional<rules::Seat> own,
                 const std::string& gold, const std::string& lost = "") const;
  // The winning team's seats first, with what each has won; `lost` is what this phone's player has
  // lost, if anything.
  void ShowTeamResult(const std::string& team, int winners,
                      const std::array<std::int64_t, rules::kSeats>& coins = {},
                      const std::string& lost = "") const;
  // A player who has lost sees those two without the trophy, and hears the gentler jingle.
  void SetFestive(bool festive) const;

  // The referee's verdict, on the winner's phone and on the others.
  void ShowWin(const ModelSocialProfile::PlayerWinning& winner) const;
  void ShowLoss(const ModelSocialProfile::PlayerWinning& winner) const;

 private:
  // `gold` is what this phone's player has won, if anything.
  void ShowWinPopup(const WinHandeler_PlayOffline::Content& content,
                    const std::string& gold = "") const;
  void ShowLosePopup(const WinHandeler_PlayOffline::Content& content,
                     const std::string& lost) const;
  static void PlayJingle(bool won);
  // The winner, with the partner at a team table.
  std::vector<ResultRow> RowsOf(const ModelSocialProfile::PlayerWinning& winner) const;

  const Seats& seats_;
  const Object LoaderPanel;
  // Made when a game ends.
  const Made<WinHandeler_PlayOffline> WinPopup;
  const Made<WinHandeler_PlayOffline> LosePopup;
  const Made<WinHandeler_TeamUpOffline> WinPopup_TeamUp_Offline;
};

}  // namespace tavlora
