/*
 * Answers remote calls by method name. AnswerRpc reads the fields from the envelope, finds the
 * handler and runs it, all inside one Guarded call, and then wraps the record or the error in a
 * response that repeats the method name. Login is a call like the others here, and it is up to
 * each handler to ask who the caller is.
 */
#include <cctype>
#include <map>

#include "core/constants/rpc_methods.h"
#include "core/records/rpc_envelopes.h"
#include "platform/json/json.h"
#include "server/backend/api/handlers.h"
#include "server/backend/api/routes.h"
#include "server/backend/guarded.h"

namespace tavlora::server::backend {
namespace {

using Methods = constants::RpcMethods;

// Find looks names up in lower case, so a key with a capital letter would never match.
const std::map<std::string_view, Handler> kHandlers = {
    {Methods::CREATE_USER_PROFILE, api::CreateUserProfile},
    {Methods::GET_USER_DATA, api::GetUserData},
    {Methods::GET_COUNTRY_LIST, api::GetCountryList},
    {Methods::GET_COUNTRY_UPDATE, api::CountryUpdate},
    {Methods::GET_AVATAR_IMAGES, api::GetAvatarImages},
    {Methods::UPDATE_USER_DATA, api::UpdateUserData},
    {Methods::GET_FACEBOOK_FRIEND_LIST, api::SocialFriendList},
    {Methods::BUDDY_LIST, api::BuddyList},
    {Methods::BET_LIST, api::BetList},
    {Methods::REDEEM_REFFER_CODE, api::RedeemReferralCode},
    {Methods::GET_LEAGUE_PLAYERS, api::LeaguePlayers},
    {Methods::BUDDY_PLAYER_DETAILS, api::BuddyPlayerDetails},
    {Methods::ADD_BUDDY, api::AddBuddy},
    {Methods::REMOVE_BUDDY, api::RemoveBuddy},
    {Methods::TEAM_UP_ROOM, api::TeamUpRoom},
    {Methods::GET_ROOM_NAME, api::GetRoomName},
    {Methods::GET_CHALLANGE_FRIEND, api::ChallengeFriend},
    {Methods::GOLD_WITHDRAWAL_REQUEST, api::GoldWithdrawalRequest},
    {Methods::LOGOUT, api::Logout},
    {Methods::CHANGE_PASSWORD, api::ChangePassword},
    {Methods::VIDEO_BONUS_GOLD, api::VideoBonusGold},
};

Handler Find(std::string method) {
  // Works on a copy, so the reply still names the method as the caller spelled it. The cast to
  // unsigned char is needed because tolower is undefined for negative values other than EOF, and a
  // char may be negative.
  for (char& c : method) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto found = kHandlers.find(method);
  Require(found != kHandlers.end(), "Unknown method");
  return found->second;
}

json::StringMap ReadFields(std::string_view envelope) {
  const auto request = json::Read<rpc::RpcRequestModel>(envelope);
  Require(static_cast<bool>(request), "Invalid request");
  // A missing Data and an empty JSON string both mean a call without fields. Otherwise Data has to
  // hold an object that can be read as a map of strings.
  if (request->Data.IsNone() || request->Data == json::ToAny(std::string())) return {};
  const auto fields = json::Read<json::StringMap>(request->Data.json);
  Require(static_cast<bool>(fields), "Invalid request");
  return *fields;
}

}  // namespace

RpcReply AnswerRpc(std::string_view method, std::string_view envelope, Call call) {
  rpc::RpcResponseModel reply{.Method = std::string(method)};
  const Result<json::Any> data = Guarded(call.services.database, [&] {
    // The fields are read before the method is looked up, so a broken envelope for an unknown
    // method gives "Invalid request", not "Unknown method".
    call.fields = ReadFields(envelope);
    return Find(reply.Method)(call);
  });
  reply.Status = static_cast<bool>(data);
  reply.Message = data ? "success" : data.error();
  // A failed call leaves with Status false and the message, without Data and without the call's
  // effects.
  if (!data) return {json::Write(reply)};
  reply.Data = *data;
  return {json::Write(reply), std::move(call.effects)};
}

}  // namespace tavlora::server::backend
