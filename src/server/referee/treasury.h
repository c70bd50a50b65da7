#pragma once

#include <functional>
#include <vector>

#include "platform/json/result.h"
#include "server/backend/types.h"
#include "server/clock.h"

namespace tavlora::server::referee {

using backend::Gold;
using backend::Payout;
using backend::SeatDetails;
using backend::UserId;

// One table's way to the accounts and the gold, which live on another thread. A reply comes on the
// table's own thread, never inside the call and never after the treasury is destroyed. Whoever
// makes a treasury also refunds what is left on its table when the room ends.
class Treasury {
 public:
  template <class T>
  using Reply = std::function<void(Result<T>, Time now)>;

  virtual ~Treasury() = default;

  virtual void DescribeSeat(const UserId& user, Reply<SeatDetails> reply) = 0;
  // Takes the bet of all the players, or of none and names those who cannot pay.
  virtual void TakeStakes(const std::vector<UserId>& players, Reply<std::vector<UserId>> reply) = 0;
  // Pays once, however often it is asked.
  virtual void PayWinners(const std::vector<UserId>& winners, Reply<std::vector<Payout>> reply) = 0;
};

}  // namespace tavlora::server::referee
