#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/json/result.h"
#include "server/backend/types.h"

namespace tavlora::server::backend {

struct Services;

struct Options {
  // Holds the database. Without one, nothing outlives the backend.
  std::filesystem::path data_folder;
  // Optional; read again when it changes.
  std::filesystem::path config_file;
  // Holds pictures/avatars.
  std::filesystem::path assets_folder;
  // Allows the test sign-in, unless the config says otherwise.
  bool loopback = true;
};

// Accounts, gold and everything else that outlives a room. It has no socket, thread or clock of
// its own, and is used by one thread at a time, but for Bets. Whatever a call changes is on disk
// when it returns, and a call that fails changes nothing.
class Backend {
 public:
  // Gives back the stakes of every match that the last run did not finish.
  static Result<std::unique_ptr<Backend>> Open(const Options& options, Time now);
  explicit Backend(std::unique_ptr<Services> services);
  ~Backend();

  // Serves /api/..., /pictures/..., /ping, and the terms and privacy pages.
  HttpReply Http(const HttpRequest& request, const Caller& caller, Time now);
  RpcReply Rpc(std::string_view method, std::string_view envelope, const Caller& caller, Time now);

  std::optional<UserId> Authenticate(std::string_view token);
  Result<SeatDetails> DescribeSeat(const UserId& user, const Table& table, Time now);

  // Takes the bet of all the table's players, or of none and names those who cannot pay.
  Result<std::vector<UserId>> TakeStakes(const Table& table, Time now);
  // Shares the pot, and a league's prize, among the winners and counts the match for all who
  // staked. A repeat pays nothing and gives the same answer.
  Result<std::vector<Payout>> PayWinners(const Table& table, const std::vector<UserId>& winners,
                                         Time now);
  // Gives back whatever is still on the table, and says how much that was. To be called for every
  // room that ends.
  Result<Gold> Refund(const Table& table, Time now);
  // Gives back the stake of one who has lost the seat at a table that is still open.
  Result<Gold> RefundStake(const Table& table, const UserId& user, Time now);

  Audit AuditLedger();

  // What the config offers now. It may be called on any thread, while another call runs.
  Offer OfferAt(Time now);

 private:
  std::unique_ptr<Services> services_;
};

// Reads only, so the folder may belong to a running server.
Audit AuditLedger(const std::filesystem::path& data_folder);

}  // namespace tavlora::server::backend
