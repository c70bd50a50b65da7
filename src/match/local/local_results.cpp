#include "match/local/local_results.h"

namespace tavlora {

void LocalResults::SeatFinished(rules::Seat seat) {
  game_.gamePlayers[seat]->ShowRank(++finished_);
}

}  // namespace tavlora
