/*
 * Opens a backend with repeatable random numbers and cheap password hashes, and takes its database
 * back to an earlier copy. Open has to come first, as it sets the services pointer that the other
 * methods use. Mark copies accounts and ledger into side tables, and Rewind empties the live
 * tables and refills those two from the copies.
 */
#include "fuzz/rewindable_backend.h"

#include <sodium.h>

#include <fstream>
#include <random>

#include "server/backend/services.h"
#include "support/child_process.h"

// The linker puts this in the place of crypto_pwhash_str, which is slow on purpose.
extern "C" decltype(crypto_pwhash_str) __real_crypto_pwhash_str;
extern "C" int __wrap_crypto_pwhash_str(char* hash, const char* password, unsigned long long size,
                                        unsigned long long, std::size_t) {
  // The caller's cost limits are dropped for libsodium's lowest. A hash string records its own
  // limits, so it can still be verified.
  return __real_crypto_pwhash_str(hash, password, size, crypto_pwhash_OPSLIMIT_MIN,
                                  crypto_pwhash_MEMLIMIT_MIN);
}

namespace tavlora::fuzz {
namespace {

using namespace server::backend;

// With a single seed, a script would be dealt the same numbers again that the marked state was
// made with.
constexpr unsigned kSeedBeforeMark = 1;
constexpr unsigned kSeedAfterMark = 2;

std::minstd_rand generator(kSeedBeforeMark);

// libsodium keeps a pointer to this, so it must be static. The members left out are optional
// there.
randombytes_implementation seeded_numbers{
    .implementation_name = [] { return "seeded"; },
    .random = [] { return static_cast<std::uint32_t>(generator()); },
    .buf =
        [](void* bytes, std::size_t size) {
          std::generate_n(static_cast<unsigned char*>(bytes), size, std::ref(generator));
        }};

// Accounts are deleted last and restored before the ledger, so that no ledger row is without its
// account.
constexpr Database::Sql kRewind[] = {"DELETE FROM ledger",
                                     "DELETE FROM matches",
                                     "DELETE FROM withdrawals",
                                     "DELETE FROM buddies",
                                     "DELETE FROM league_players",
                                     "DELETE FROM accounts",
                                     "INSERT INTO accounts SELECT * FROM marked_accounts",
                                     "INSERT INTO ledger SELECT * FROM marked_ledger"};

}  // namespace

std::unique_ptr<Backend> RewindableBackend::Open() {
  randombytes_set_implementation(&seeded_numbers);
  const std::filesystem::path config = folder_.path() / "config.json";
  std::ofstream(config) << R"({"testSignIn": true})";
  auto services = std::make_unique<Services>(
      Options{.config_file = config, .assets_folder = testing::ProgramPath("assets")});
  services_ = services.get();
  return std::make_unique<Backend>(std::move(services));
}

void RewindableBackend::Mark() {
  services_->database.Run("CREATE TABLE marked_accounts AS SELECT * FROM accounts");
  services_->database.Run("CREATE TABLE marked_ledger AS SELECT * FROM ledger");
}

void RewindableBackend::Rewind() {
  services_->database.Atomically([this] {
    for (const Database::Sql statement : kRewind) services_->database.Run(statement);
    return true;
  });
  // From here on it is state outside the tables, which the statements above cannot reach.
  services_->team_bookings = {};
  services_->new_accounts = {};
  std::destroy_at(&services_->credentials);
  std::construct_at(&services_->credentials, services_->database, services_->hash);
  // Comes last, so that numbers drawn while rewinding do not shift those the script gets.
  generator.seed(kSeedAfterMark);
}

Audit RewindableBackend::Audit() { return AddUp(services_->database); }

}  // namespace tavlora::fuzz
