/*
 * Signs players in and out and changes passwords. Both ways to sign in run LogIn, which turns the
 * request into an identity hash, finds or creates the account behind it, and records the device
 * with Credentials. The handlers do not touch connections themselves: they leave signed_out,
 * signed_in and pushes in the call's effects, which go out with a successful reply.
 */
#include <algorithm>

#include "core/constants/names.h"
#include "core/constants/rpc_methods.h"
#include "core/records/profile.h"
#include "core/records/rpc_envelopes.h"
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "server/backend/api/handlers.h"

namespace tavlora::server::backend::api {
namespace {

using constants::Names;
using ModelSocialProfile::UserProfile;

constexpr std::size_t kLongestId = 256;

const std::string& RequiredId(const Call& call, std::string_view key) {
  const std::string& id = call.Field(key);
  // The length counts bytes, so 256 bytes pass and 257 do not. The key becomes part of the
  // message, as in "Invalid deviceId".
  Require(!id.empty() && id.size() <= kLongestId && IsUtf8(id), "Invalid " + std::string(key));
  return id;
}

Accounts::Newcomer Guest(const Call& call) {
  // The prefix keeps a device id apart from a test sign-in id with the same text, since that one
  // is hashed with "social:". The number in the name may repeat between guests; an account is
  // found by its hash, not by its name.
  return {.identity_hash = call.services.hash("guest:" + RequiredId(call, "deviceId")),
          .name = "Guest " + std::to_string(1000 + RandomBelow(9000))};
}

// Nothing vouches for this id, so anybody who reaches the server could take the account. Behind a
// reverse proxy the server listens on loopback, so only a client that came through none is near.
Accounts::Newcomer TestSignIn(const Call& call) {
  Require(call.Field("registerType") == Names::FbLogin, "Invalid registerType");
  const bool near = call.services.loopback && call.caller.address.empty();
  // A testSignIn setting in the configuration decides either way; only when it is absent does
  // nearness count.
  Require(call.services.config.Current().testSignIn.value_or(near),
          "This server does not allow the test sign-in");
  const std::string& id = RequiredId(call, "facebookid");
  const std::string& name = call.Field("userName");
  Require(forms::CheckName(name));
  return {.identity_hash = call.services.hash("social:" + id),
          .social_id = id,
          .name = std::string(forms::TrimName(name))};
}

UserId FindOrCreate(Call& call, Accounts::Newcomer newcomer) {
  Services& services = call.services;
  // A known identity returns at once, so a returning player is not counted as a newcomer and gets
  // no second opening gold.
  if (const auto known = services.accounts.FindByIdentity(newcomer.identity_hash)) return *known;
  const Config config = services.config.Current();
  // Newcomers by the test sign-in count towards guestsPerHour just as guests do. Counting precedes
  // Create, so a refusal at this point leaves no account behind.
  services.new_accounts.Count(call.caller.address, config.guestsPerHour, call.now);
  newcomer.avatar = services.pictures.RandomAvatar();
  const UserId user = services.accounts.Create(newcomer, call.now);
  // The booking names the id that Create returned, so the account has to exist first.
  services.ledger.Book({reason::kOpening, user, user, config.startingGold}, call.now);
  return user;
}

Push LogoutNotice(const UserId& user) {
  // The notice is nested as Data in a response envelope, and the whole envelope then travels as
  // JSON text in the single field "jsondata".
  const ModelSocialProfile::PushNotificationMsg why{"You have logged in on another phone"};
  const rpc::RpcResponseModel envelope{.Status = true,
                                       .Message = "Logout",
                                       .Method = constants::RpcMethods::LOGOUT,
                                       .Data = json::ToAny(why)};
  return {user, {{"jsondata", json::Write(envelope)}}};
}

UserProfile ProfileOf(const Account& account, const Call& call) {
  // The social id fills both facebookid and emailId, and registerType is worked out from the
  // account rather than taken from the request.
  const auto country = call.services.pictures.CountryOf(account);
  return {.facebookid = account.social_id,
          .userId = account.id,
          .countryId = country.CountryId,
          .countryName = country.CountryName,
          .countryFlag = country.CountryFlag,
          .userName = account.name,
          .registerType = account.IsGuest() ? Names::GuestLogin : Names::FbLogin,
          .emailId = account.social_id,
          .photo = Pictures::AvatarAddress(account.avatar),
          .createDate = FormatDateTime(account.created),
          .level = account.Level(),
          .totalEarning = account.earned,
          .currentGold = account.gold,
          .playerId = account.PlayerId(),
          .refferCode = account.referral_code,
          .league = account.League(),
          .gamesWon = std::to_string(account.Won()),
          .WinRate = account.WinRate(),
          .player2Win = std::to_string(account.won_two),
          .player4Win = std::to_string(account.won_four),
          .isReffered = account.referred ? "true" : "false",
          .gamePlayed = std::to_string(account.played),
          // Counted ahead of this login, but the caller is online too.
          .OnlinePlayers = std::max(call.caller.live.players_online, 1),
          .OnlineTables = call.caller.live.tables_online,
          .PrivateTableWin = std::to_string(account.won_private)};
}

// The "password" field only repeats the id, and a chosen password is not asked for, so changing
// that cannot lock anybody out.
UserProfile LogIn(Call& call) {
  // Any registerType other than the guest one goes to TestSignIn, which refuses whatever is not
  // FbLogin.
  const bool guest = call.Field("registerType") == Names::GuestLogin;
  // Needed for both kinds of sign-in, because the credentials are tied to the device and not only
  // to the account.
  const std::string& device = RequiredId(call, "deviceId");
  const UserId user = FindOrCreate(call, guest ? Guest(call) : TestSignIn(call));
  Credentials& credentials = call.services.credentials;
  // Asked before SignIn records this device, while the credentials still describe the earlier
  // sign-in. Only a sign-in on another device causes the notice.
  if (credentials.SignedInElsewhere(user, device)) call.effects.pushes = {LogoutNotice(user)};
  // Set on every login, even on the same device, where no notice is pushed.
  call.effects.signed_out = user;
  call.effects.signed_in = credentials.SignIn(user, device);
  return ProfileOf(call.services.accounts.Get(user), call);
}

}  // namespace

json::Any CreateUserProfile(Call& call) { return json::ToAny(LogIn(call)); }

// Does the same login as CreateUserProfile, but wraps the profile in the success record that the
// web API replies with.
json::Any ManageUser(Call& call) {
  return json::ToAny(ModelSocialProfile::ModelSuccesFailure{"true", "", {{LogIn(call)}}});
}

json::Any Logout(Call& call) {
  // The id is kept before SignOut runs, because the effects need it afterwards.
  const UserId user = call.Me().id;
  call.services.credentials.SignOut(user);
  call.effects.signed_out = user;
  return {};
}

json::Any ChangePassword(Call& call) {
  const UserId user = call.Me().id;
  const std::string& current = call.Field("CurrentPassword");
  const std::string& chosen = call.Field("NewPassword");
  // The request carries the new password once, so it fills both of the last two arguments.
  Require(forms::CheckPasswordChange(current, chosen, chosen));
  call.services.credentials.ChangePassword(user, current, chosen, call.now);
  return {};
}

}  // namespace tavlora::server::backend::api
