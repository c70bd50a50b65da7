/*
 * Stores and finds players in the accounts table, one SQL statement at a time. Create gives a
 * newcomer an id and a referral code, the Find methods turn an identity or a code into an id, and
 * Get turns an id into an Account. The setters and counters write straight to the row without
 * loading it first, and they do not report an id that matches no row.
 */
#include "server/backend/accounts.h"

#include "core/constants/names.h"
#include "server/backend/refusal.h"
#include "server/backend/secrets.h"

namespace tavlora::server::backend {
namespace {

constexpr int kFirstId = 100001;
// No 0, O, 1 or I: a code is read aloud and typed.
constexpr char kCodeAlphabet[] = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

Account ReadAccount(Database::Row& row) {
  // Columns are read by name, so their order in the table does not matter, but the initializers
  // must follow the order of the fields in Account. The identity hash is left out, and the
  // referrer is reduced to whether there is one.
  return {.id = row.getColumn("id").getString(),
          .social_id = row.getColumn("social_id").getString(),
          .name = row.getColumn("name").getString(),
          .avatar = row.getColumn("avatar").getString(),
          .country = row.getColumn("country").getString(),
          .referral_code = row.getColumn("referral_code").getString(),
          .referred = !row.getColumn("referred_by").isNull(),
          .created = FromUnixTime(row.getColumn("created").getInt64()),
          .gold = row.getColumn("gold").getInt64(),
          .earned = row.getColumn("earned").getInt64(),
          .played = row.getColumn("played").getInt(),
          .won_two = row.getColumn("won_two").getInt(),
          .won_four = row.getColumn("won_four").getInt(),
          .won_private = row.getColumn("won_private").getInt()};
}

}  // namespace

UserId Accounts::Create(const Newcomer& newcomer, Time now) {
  // The id is chosen inside the insert itself: one above the highest, so 100001 is followed by
  // 100002, or kFirstId when the table is empty. That is why kFirstId is bound first, ahead of the
  // column values.
  return *database_.Text(
      "INSERT INTO accounts (id, identity_hash, social_id, name, avatar, referral_code, created) "
      "VALUES (coalesce((SELECT max(id) + 1 FROM accounts), ?), ?, ?, ?, ?, ?, ?) RETURNING id",
      kFirstId, newcomer.identity_hash, newcomer.social_id, newcomer.name, newcomer.avatar,
      UnusedReferralCode(), UnixTime(now));
}

Account Accounts::Get(const UserId& id) {
  const auto found = database_.Rows(ReadAccount, "SELECT * FROM accounts WHERE id = ?", id);
  // front() needs a row, so this check has to come before it.
  Require(!found.empty(), "Player not found");
  return found.front();
}

std::optional<UserId> Accounts::FindByIdentity(const std::string& identity_hash) {
  return database_.Text("SELECT id FROM accounts WHERE identity_hash = ?", identity_hash);
}

std::optional<UserId> Accounts::FindByReferralCode(const std::string& code) {
  // Typed codes are trimmed and put in capitals to match the stored ones, which are drawn from an
  // alphabet of capitals and digits.
  return database_.Text("SELECT id FROM accounts WHERE referral_code = upper(trim(?))", code);
}

void Accounts::SetNameAndAvatar(const UserId& id, const std::string& name,
                                const std::string& avatar) {
  database_.Run("UPDATE accounts SET name = ?, avatar = ? WHERE id = ?", name, avatar, id);
}

void Accounts::SetCountry(const UserId& id, const std::string& country) {
  database_.Run("UPDATE accounts SET country = ? WHERE id = ?", country, id);
}

void Accounts::SetReferrer(const UserId& id, const UserId& referrer, Time now) {
  // Overwrites any earlier referrer without asking, so whether a code may be redeemed is for the
  // caller to settle. The time written here is what ReferralsAfter compares.
  database_.Run("UPDATE accounts SET referred_by = ?, referred_at = ? WHERE id = ?", referrer,
                UnixTime(now), id);
}

int Accounts::ReferralsAfter(const UserId& referrer, Time after) {
  // The comparison is strict: a code redeemed exactly at `after` is not counted.
  return static_cast<int>(
      database_.Number("SELECT count(*) FROM accounts WHERE referred_by = ? AND referred_at > ?",
                       referrer, UnixTime(after)));
}

void Accounts::CountMatch(const UserId& id) {
  database_.Run("UPDATE accounts SET played = played + 1 WHERE id = ?", id);
}

void Accounts::CountWin(const UserId& id, const std::string& table_kind, Gold earned) {
  const int at_two = table_kind == constants::Names::GAMETYPE_1_ON_1;
  const int at_private = table_kind == constants::Names::GAMETYPE_PRIVATE_TABLE;
  // Whatever is neither one-on-one nor private counts as a table of four, so exactly one of the
  // three is 1 and Account::Won() grows by one a win. The number of matches played is left to
  // CountMatch.
  const int at_four = !at_two && !at_private;
  database_.Run(
      "UPDATE accounts SET earned = earned + ?, won_two = won_two + ?, won_four = won_four + ?, "
      "won_private = won_private + ? WHERE id = ?",
      earned, at_two, at_four, at_private, id);
}

std::string Accounts::UnusedReferralCode() {
  std::string code;
  // Draws again while the code is taken. Seven places of 32 characters give about 34 billion
  // codes, so a repeat is rare.
  do code = RandomText(7, kCodeAlphabet);
  while (FindByReferralCode(code));
  return code;
}

}  // namespace tavlora::server::backend
