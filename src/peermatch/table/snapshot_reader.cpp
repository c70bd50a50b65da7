/*
 * Rebuilds a Progress from a snapshot's text map. Reader fills one Progress part by part: pins,
 * captures, ranks, then the turn, and the first part that fails ends the reading. Read then tests
 * the board against the rules' invariants and asks CanGoOn whether the step that is due can be
 * taken, so a half-filled Progress never gets out.
 */
#include <algorithm>

#include "core/constants.h"
#include "peermatch/table/snapshot.h"
#include "platform/json/decimal.h"
#include "platform/json/json.h"
#include "rules/rules.h"

namespace tavlora::peer {
namespace {

using namespace ModelJson;

// Each part is false when it cannot be read.
class Reader {
 public:
  Reader(const net::TextMap& snapshot, const Seating& seating, rules::Variant variant)
      : snapshot_(snapshot), seating_(seating) {
    progress_.board = {.variant = variant, .teams = seating.teams};
  }

  std::optional<Progress> Read() {
    const bool whole = ReadPins() && ReadCaptures() && ReadRanks() && ReadTurn();
    if (!whole || rules::BrokenInvariant(progress_.board) || !CanGoOn()) return std::nullopt;
    return progress_;
  }

 private:
  template <class Record>
  Result<std::vector<Record>> List(const char* key) const {
    return json::Read<std::vector<Record>>(snapshot_.Get(key));
  }

  bool Flag(const char* key) const { return snapshot_.Get(key) == FlagText(true); }

  // A seat without pins has left; any other has all four, in order.
  bool ReadPins() {
    const auto pins = List<PlayerPinProperties>(Constants::KEY_JSONDATA);
    if (!pins || pins->empty()) return false;
    std::array<int, rules::kSeats> listed{};
    for (const PlayerPinProperties& pin : *pins) {
      const auto seat = seating_.SeatOf(pin.PlayerId);
      // The number of pins already listed for the seat is the only index accepted next, so 0, 1,
      // 2, 3 passes while a repeat or a gap fails.
      if (!seat || !rules::IsPinNumber(pin.PinIndex) ||
          !rules::IsPathIndex(pin.CurrentBoardIndex) || pin.PinIndex != listed[*seat]++) {
        return false;
      }
      progress_.board.seats[*seat].playing = true;
      progress_.board[{*seat, pin.PinIndex}] = pin.CurrentBoardIndex;
    }
    return std::ranges::all_of(listed, [](int count) { return count % rules::kPinsPerSeat == 0; });
  }

  bool ReadCaptures() {
    const auto records = List<PlayerGameProperties>(Constants::KEY_PLAYER_GAME_PROPERTIES);
    return records && std::ranges::all_of(*records, [this](const PlayerGameProperties& record) {
             const auto seat = seating_.SeatOf(record.PlayerID);
             if (seat) progress_.board.seats[*seat].captured = record.OpponentPinBite;
             return seat.has_value();
           });
  }

  bool ReadRanks() {
    const auto records = List<PlayerWinProperties>(Constants::KEY_PLAYER_WIN_PROPERTIES);
    std::vector<rules::Seat>& ranks = progress_.PlayerWinnerList;
    return records && std::ranges::all_of(*records, [&](const PlayerWinProperties& record) {
             const auto seat = seating_.SeatOf(record.PlayerId);
             // A seat ranked twice is refused, and the records must count 1, 2, 3 in order, since
             // a seat's place in the list is its rank.
             if (!seat || std::ranges::count(ranks, *seat) > 0) return false;
             ranks.push_back(*seat);
             return record.PlayerWinCount == std::ssize(ranks);
           });
  }

  // Nobody is on turn ahead of the first turn, when the next one is due.
  bool ReadTurn() {
    const auto actor = ParseDecimal(snapshot_.Get(Constants::KEY_SENDERID));
    const auto die = ParseDecimal(snapshot_.Get(Constants::KEY_DICENUMBER));
    if (!actor || !die || (*die != 0 && !rules::IsDieNumber(*die))) return false;
    using rules::Step;
    const bool to_roll = Flag(Constants::KEY_VALIDTOROLL);
    const bool handed_over = !to_roll && Flag(Constants::KEY_PIN_MOVE_DONE);
    const bool moved = handed_over || Flag(Constants::KEY_ASSIGN_PLAYER_MOVE);
    const std::optional<rules::Seat> seat = seating_.SeatOf(*actor);
    // Actor 0 has no seat, so the turn stays empty, which is accepted only when the flags say that
    // the next turn is due. Any other unseated actor spoils the snapshot.
    if (!seat) return *actor == kNobody && handed_over;
    // If KEY_ASSIGN_PLAYER_MOVE is the only True flag of the three, the step is Done with reported
    // false, and the table still waits for the report. With KEY_PIN_MOVE_DONE True as well,
    // reported is true and the host may hand over.
    const Step step = to_roll ? Step::Roll : moved ? Step::Done : Step::Choose;
    progress_.turn = rules::Turn{.seat = *seat, .step = step, .die = to_roll ? 0 : *die};
    progress_.reported = handed_over;
    return true;
  }

  bool CanGoOn() const {
    const auto& [board, ranks, turn, reported] = progress_;
    // Without teams IsWinner takes the front of the ranks, so a finished match with no ranks would
    // have no winner.
    if (progress_.IsOver() && !board.teams && ranks.empty()) return false;
    const std::optional<rules::Step> due = progress_.Due();
    // A seat that has left on its turn also leaves nothing due, so it need not be playing here.
    if (!due) return true;
    if (!board.seats[turn->seat].playing) return false;
    // Only a seat that has just finished is left to report; none that has finished rolls or moves.
    if (due == rules::Step::Roll) return rules::IsRacing(board, turn->seat);
    // Without a movable pin the match would wait for a choice that cannot be made.
    return due != rules::Step::Choose || !rules::MovablePins(board, *turn).empty();
  }

  const net::TextMap& snapshot_;
  const Seating& seating_;
  Progress progress_;
};

}  // namespace

std::optional<Progress> ReadSnapshot(const net::TextMap& snapshot, const Seating& seating,
                                     rules::Variant variant) {
  return Reader(snapshot, seating, variant).Read();
}

}  // namespace tavlora::peer
