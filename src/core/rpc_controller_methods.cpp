/*
 * Gives each backend method a typed front: the fields become JSON, the method's constant picks the
 * endpoint, and Reading wraps the caller's callback so that it receives a parsed record. Call then
 * stores that wrapper and queues the request. Refusals do not come back through these callbacks
 * but through ReportRefusal. LogoutUser stands apart, as it skips Call and registers no callback.
 */
#include "core/constants.h"
#include "core/rpc_controller.h"
#include "platform/device/log.h"
#include "platform/json/json.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

// Shared by the methods that take no fields. Call takes its data by value, so each request works
// on a copy.
const json::Any kNoData = json::ToAny(std::string());

// Record is deduced from the callback's type. For a ListReply it is the whole vector, so
// ListReply<BetData> makes this read a JSON array of BetData in one go.
template <class Record>
auto Reading(RPCController::Reply<Record> reply) {
  return [reply = std::move(reply)](const json::Any& data) {
    const Result<Record> record = json::Read<Record>(data.json);
    // A reply that was accepted but does not fit the record is only logged: neither the callback
    // nor Refused tells the caller.
    if (!record) return Log::Warning("A reply cannot be read: " + record.error());
    // The callback may be empty; the reply is then parsed and dropped.
    if (reply) reply(*record);
  };
}

}  // namespace

// The answer is a full UserProfile, unlike the lobby poll's UpdatePlayerProfile.
void RPCController::Login(const Fields& data, Reply<ModelSocialProfile::UserProfile> reply) {
  Call(Constants::CREATE_USER_PROFILE, json::ToAny(data), Reading(std::move(reply)));
}

// A refusal of this method does not raise Refused, so a caller waiting for the callback hears
// nothing; only the message "Logout" has an effect.
void RPCController::UpdateUserDataOnLobbyLoad(
    const Fields& data, Reply<ModelSocialProfile::UpdatePlayerProfile> reply) {
  Call(Constants::GET_USER_DATA, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetCountryList(const Fields& data, ListReply<ModelJson::CountryData> reply) {
  Call(Constants::GET_COUNTRY_LIST, json::ToAny(data), Reading(std::move(reply)));
}

// Yields one CountryData, where GetCountryList yields a vector.
void RPCController::GetCountryUpdate(const Fields& data, Reply<ModelJson::CountryData> reply) {
  Call(Constants::GET_COUNTRY_UPDATE, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetProfileData(ListReply<ModelJson::ProfilePicData> reply) {
  Call(Constants::GET_AVATAR_IMAGES, kNoData, Reading(std::move(reply)));
}

void RPCController::GetUpdateData(const Fields& data,
                                  Reply<ModelJson::UpdateProfilePicNameData> reply) {
  Call(Constants::UPDATE_USER_DATA, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetFacebookFriendList(const Fields& data,
                                          ListReply<ModelJson::FreindListResponseData> reply) {
  Call(Constants::GET_FACEBOOK_FRIEND_LIST, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetBuddyList(const Fields& data,
                                 ListReply<ModelJson::BuddyListResponseData> reply) {
  Call(Constants::BUDDY_LIST, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetBetList(ListReply<ModelJson::BetData> reply) {
  Call(Constants::BET_LIST, kNoData, Reading(std::move(reply)));
}

void RPCController::GetRedeemRefferCode(const Fields& data, Reply<ModelJson::ReferalStatus> reply) {
  Call(Constants::REDEEM_REFFER_CODE, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetLeaguePlayers(ListReply<ModelJson::LeaguePlayersListData> reply) {
  Call(Constants::GET_LEAGUE_PLAYERS, kNoData, Reading(std::move(reply)));
}

void RPCController::GetBuddyPlayerDetails(const Fields& data,
                                          Reply<ModelJson::PlayerDetailsGamePlay> reply) {
  Call(Constants::BUDDY_PLAYER_DETAILS, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::AddBuddy(const Fields& data, Reply<ModelJson::BuddyRemoveResult> reply) {
  Call(Constants::ADD_BUDDY, json::ToAny(data), Reading(std::move(reply)));
}

// Shares its record type with AddBuddy but not its callback, as the two methods have different
// names; both may be under way at once.
void RPCController::RemoveBuddy(const Fields& data, Reply<ModelJson::BuddyRemoveResult> reply) {
  Call(Constants::REMOVE_BUDDY, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::TeamUpRoom(const Fields& data, Reply<ModelJson::TeamUpData> reply) {
  Call(Constants::TEAM_UP_ROOM, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetChallenegeFriend(const Fields& data,
                                        Reply<ModelJson::ChallengeFreind> reply) {
  Call(Constants::GET_CHALLANGE_FRIEND, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GoldWithdrawRequest(const Fields& data,
                                        Reply<ModelJson::WithdrawalResponseModelData> reply) {
  Call(Constants::GOLD_WITHDRAWAL_REQUEST, json::ToAny(data), Reading(std::move(reply)));
}

void RPCController::GetVideoBonusGold(Reply<ModelJson::VideoBonusGoldData> reply) {
  Call(Constants::VIDEO_BONUS_GOLD, kNoData, Reading(std::move(reply)));
}

// The record type is spelled out because it cannot be deduced from a lambda. The lambda captures
// nothing, since the signal is static, so it does not depend on any scene object.
void RPCController::PresentRoomNameRequest(const Fields& data) {
  Call(Constants::GET_ROOM_NAME, json::ToAny(data),
       Reading<ModelSocialProfile::PresentRoomName>(
           [](const auto& room) { RoomNameReceived.Emit(room); }));
}

// Goes straight to WebRPC, so a reply finds no callback to run. The request has to be queued
// before SendOutgoing, which would otherwise have nothing of it to send.
void RPCController::LogoutUser(const Fields& data) {
  WebRPC(Constants::LOGOUT, json::ToAny(data), 0);
  net::RoomClient::Instance().SendOutgoing();
}

// Being accepted is the whole answer, so the reply's data is ignored and not parsed. A refusal is
// raised through Refused, and accepted does not run.
void RPCController::ChangePassword(const Fields& data, Action accepted) {
  Call(Constants::CHANGE_PASSWORD, json::ToAny(data),
       [accepted = std::move(accepted)](const json::Any&) {
         if (accepted) accepted();
       });
}

}  // namespace tavlora
