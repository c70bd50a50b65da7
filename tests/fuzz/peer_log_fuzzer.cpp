// Each line is an event frame, as a room of three without a referee would pass it on. Player 1 is
// the host, and the log is that of player 2.

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "peermatch/table/auto_play.h"
#include "peermatch/table/match_log.h"
#include "peermatch/table/snapshot.h"
#include "rules/rules.h"

namespace tavlora::peer {
namespace {

void Hear(MatchLog& log, const PeerEvent& event) {
  const rules::Variant variant = log.progress().board.variant;
  if (event.code != Constants::SendDataToConnectedPlayer || event.Subject() != 2) {
    log.Receive(event);
  } else if (const auto progress =
                 ReadSnapshot(*event.As<net::TextMap>(), log.seating(), variant)) {
    log.Restore(*progress);
  }
}

// The board is sound, and a host would know how to go on.
bool IsPlayable(const MatchLog& log) {
  Progress now = log.progress();
  if (rules::BrokenInvariant(now.board)) return false;
  if (!ReadSnapshot(WriteSnapshot(now, log.seating(), kOwnSeat), log.seating(),
                    now.board.variant)) {
    return false;
  }
  if (now.IsOver()) return true;
  if (!now.Due()) return now.BeginTurn(now.NextMover().value());
  if (now.Due() == rules::Step::Roll) return now.Roll(rules::kSix);
  if (now.Due() == rules::Step::Done) return now.Report();
  return now.Move(OnAutoPlayBotSelectPinToMove(now.board, now.turn->seat, now.Die()).value());
}

void Play(const std::string& frames) {
  const Seating seating = Seating::GetPlayerListId({{1}, {2}, {3}}, 2, false);
  MatchLog log(seating, static_cast<rules::Variant>(frames.size() % 3));
  std::istringstream lines(frames);
  for (std::string frame; std::getline(lines, frame);) {
    const auto view = net::ReadEvent(frame);
    const auto content = view ? net::ReadContent(*view) : std::nullopt;
    if (content) Hear(log, {view->code, *content, view->sender, view->sender == 1});
    if (!IsPlayable(log)) std::abort();
  }
}

}  // namespace
}  // namespace tavlora::peer

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavlora::peer::Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
