/*
 * Turns the end of a game into a headline, rows and amounts, and hands them to one of three
 * popups. Most results go through ShowWinPopup or ShowLosePopup, which set the amount before they
 * show the content, while ShowTeamResult fills its own popup. Names and photos are read from the
 * seats at that moment, so the players have to be still seated. The ranks and the team result are
 * shown without a sound; for them the jingle comes from SetFestive.
 */
#include "match/results/result_popups.h"

#include "core/constants.h"
#include "core/game_sound_manger.h"

namespace tavlora {

// Keeps a reference to the seats, which therefore have to outlive this object.
ResultPopups::ResultPopups(const Object& canvas, const Seats& seats)
    : seats_(seats),
      LoaderPanel(canvas.Find("LoaderPanel")),
      WinPopup(canvas.Find("WinPopup")),
      LosePopup(canvas.Find("LosePopup")),
      WinPopup_TeamUp_Offline(canvas.Find("WinPopup_TeamUp_Offline")) {}

void ResultPopups::ShowLocalWin(const PlayerController& player, int rank, bool play_on) const {
  // A seat that finishes second or later gets its popup without a jingle.
  if (rank == 1) PlayJingle(/*won=*/true);
  ShowWinPopup({.headline = rank == 1 ? "Winner!" : "Home at last!",
                .rows = {ResultRow::Of(player, rank)},
                .play_on = play_on});
}

void ResultPopups::ShowHome(const PlayerController& player, int rank) const {
  ResultRow row = ResultRow::Of(player, rank);
  // Even a seat that is home first, with rank 1, must not be crowned by ShowRow.
  row.crown = false;
  ShowWinPopup({.headline = "Home! Your partner plays on",
                .rows = {row},
                .play_on = true,
                .emblem = "medal"});
}

void ResultPopups::ShowRanks(const std::vector<rules::Seat>& order, std::optional<rules::Seat> own,
                             const std::string& gold, const std::string& lost) const {
  std::vector<ResultRow> rows;
  for (const rules::Seat seat : order) {
    // The rank comes from the rows made so far: the first seat gets 0 + 1 = 1, the third 2 + 1 =
    // 3.
    rows.push_back(ResultRow::Of(*seats_.gamePlayers[seat], static_cast<int>(rows.size()) + 1));
  }
  // The order must not be empty, as its first seat is read here. An empty `own` equals no seat, so
  // the winner is then called by name. The text is built before the rows are moved away.
  const std::string headline = order.front() == own ? "You win!" : rows.front().name + " wins!";
  // Any text in `lost` chooses the lose popup, and `gold` is then ignored.
  if (!lost.empty()) return ShowLosePopup({.headline = headline, .rows = std::move(rows)}, lost);
  ShowWinPopup({.headline = headline, .rows = std::move(rows)}, gold);
}

void ResultPopups::ShowTeamResult(const std::string& team, int winners,
                                  const std::array<std::int64_t, rules::kSeats>& coins,
                                  const std::string& lost) const {
  std::vector<ResultRow> rows;
  for (const rules::Seat seat : rules::SeatsByTeam(winners)) {
    // The first two rows are the winners and get rank 1, the later ones rank 2. The coins are
    // looked up by seat, not by place in this list.
    rows.push_back(ResultRow::Of(*seats_.gamePlayers[seat], rows.size() < 2 ? 1 : 2, coins[seat]));
  }
  LoaderPanel.Hide();
  // The popup from ShowHome may still be open when the partner finishes.
  WinPopup.object().Hide();
  WinPopup_TeamUp_Offline->Show(team, rows, lost);
}

// A popup takes it once it is made, so that none is made for a result that it never shows.
void ResultPopups::SetFestive(bool festive) const {
  // The lose popup is left out. The flag is captured by value because the handler may run after
  // this call has returned.
  for (const Object& popup : {WinPopup.object(), WinPopup_TeamUp_Offline.object()}) {
    popup.WhenMade(
        [festive](const Object& made) { made.GetComponent<ResultView>()->SetFestive(festive); });
  }
  PlayJingle(festive);
}

void ResultPopups::ShowWin(const ModelSocialProfile::PlayerWinning& winner) const {
  PlayJingle(/*won=*/true);
  ShowWinPopup({.headline = Constants::IsTeamUpEnabled ? "Your team wins!" : "You win!",
                .rows = RowsOf(winner)},
               std::to_string(winner.WinningAmount));
}

void ResultPopups::ShowLoss(const ModelSocialProfile::PlayerWinning& winner) const {
  PlayJingle(/*won=*/false);
  // Slot 0 stays hidden: a single winner stands in slot 1, and two partners in slots 1 and 2.
  ShowLosePopup(
      {.headline = Constants::IsTeamUpEnabled ? "The other team wins" : "Better luck next time",
       .rows = RowsOf(winner),
       .first_slot = 1},
      winner.BetAmount.str());
}

void ResultPopups::ShowWinPopup(const WinHandeler_PlayOffline::Content& content,
                                const std::string& gold) const {
  LoaderPanel.Hide();
  // Written even when it is empty, so that no amount from an earlier showing remains.
  ui::Text{WinPopup.object().Find("WinningBetAmount")}.Set(gold);
  WinPopup->Show(content);
}

void ResultPopups::ShowLosePopup(const WinHandeler_PlayOffline::Content& content,
                                 const std::string& lost) const {
  LoaderPanel.Hide();
  WinPopup.object().Hide();
  ui::Text{LosePopup.object().Find("LoseAmount")}.Set(lost);
  LosePopup->Show(content);
}

void ResultPopups::PlayJingle(bool won) {
  (won ? GameSoundManger::instance->WinnerScreen : GameSoundManger::instance->LoseScreen).Play();
}

// The record names both partners in one; their panels name them one by one, and show their faces.
std::vector<ResultRow> ResultPopups::RowsOf(const ModelSocialProfile::PlayerWinning& winner) const {
  const PlayerController* player = seats_.GetPlayer(winner.UserId.str());
  // A winner who has no seat here still gets a row, with the name from the record, rank 1 and no
  // photo.
  if (!player) return {ResultRow{.name = winner.Name.str()}};
  if (!Constants::IsTeamUpEnabled) {
    ResultRow row = ResultRow::Of(*player, 1);
    row.name = winner.Name.str();
    return {row};
  }
  std::vector<ResultRow> rows;
  for (const rules::Seat seat : {player->seat(), rules::Partner(player->seat())}) {
    const PlayerController& partner = *seats_.gamePlayers[seat];
    // A seat without a name gets no row, so the list can hold two rows, one or none.
    if (!partner.TxtName().Get().empty()) rows.push_back(ResultRow::Of(partner, 1));
  }
  return rows;
}

}  // namespace tavlora
