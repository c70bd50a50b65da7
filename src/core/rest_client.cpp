/*
 * Sends form posts and plain gets to the backend's HTTP paths and passes the raw reply text to the
 * caller's callbacks. Each public call builds its request, with a form helper where it posts, and
 * gives it to Follow, which starts the Report coroutine on this component. Report polls once a
 * frame until the request is done and then picks the callback. The component lives on an object
 * under the scene's canvas, which OfScene finds by name or creates.
 */
#include "core/rest_client.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "platform/engine/scenes.h"

namespace tavlora {
namespace {

using net::HttpRequest;

constexpr char kObjectName[] = "RestClient";

// Takes its arguments by value because the coroutine outlives the call that started it; references
// would dangle once Follow returns. The wait comes before the first check, so no callback runs
// inside the caller's own call, even if the request is done at once.
Routine Report(HttpRequest request, OnApiSuccess Success, OnApiFailure Failure) {
  do {
    co_await NextFrame();
  } while (!request.IsDone());
  const Result<std::string>& reply = request.Reply();
  // An empty callback is skipped on its own: a good reply with no Success ends quietly and does
  // not turn into a failure.
  if (reply && Success) Success(*reply);
  if (!reply && Failure) Failure(reply.error());
}

// Serves both the stake and the win, with "0" in the field that does not apply. A stake of 500
// gives bet "500" and winningBet "0"; a win of 900 gives bet "0" and winningBet "900". All five
// arguments are strings, so a swapped pair still compiles.
json::StringMap MatchForm(const std::string& user, const std::string& bet, const std::string& lobby,
                          const std::string& room, const std::string& winnings) {
  return {{"userId", user},     {"bet", bet},       {"gameVariation", Constants::GameMode},
          {"gameLobby", lobby}, {"gameRoom", room}, {"winningBet", winnings}};
}

// The table comes first here, whatever order the public method takes its arguments in.
json::StringMap BuddyForm(const std::string& table, const std::string& user,
                          const std::string& buddy) {
  return {{"TableName", table}, {"UserID", user}, {"BuddyID", buddy}};
}

// Copies only the members the form needs. An untouched profile still sends its defaults, such as
// userName "Guest" and countryId "0".
json::StringMap RegistrationForm(const ModelSocialProfile::UserProfile& profile) {
  return {{"facebookid", profile.facebookid},
          {"countryName", profile.countryName},
          {"countryFlag", profile.countryFlag},
          {"emailId", profile.emailId},
          {"photo", profile.photo},
          {"countryId", profile.countryId},
          {"userName", profile.userName},
          {"registerType", Constants::User_Type},
          {"deviceId", profile.deviceId},
          {"deviceType", profile.deviceType},
          {"devicetoken", profile.devicetoken},
          {"latitude", profile.latitude},
          {"longitude", profile.longitude},
          {"fbFriends", profile.fbFriends}};
}

}  // namespace

// The name is the only link between calls. An object that already bears it is expected to hold a
// RestClient, since that branch looks the component up and does not add one.
Ref<RestClient> RestClient::OfScene() {
  const Object canvas = Scenes::Canvas();
  if (const Object holder = canvas.TryFind(kObjectName)) return holder.GetComponent<RestClient>();
  const Object holder = canvas.Instantiate("Holder");
  // Without the new name the next call would not find this object and would make another.
  holder.SetName(kObjectName);
  return &holder.Add<RestClient>();
}

void RestClient::SendUserBetData(OnApiSuccess Success, OnApiFailure Failure,
                                 const std::string& GameLobby, const std::string& GameRoom) {
  // Read at the time of the call, so a later change of the stake does not affect this request.
  const std::string bet = std::to_string(Constants::UserBetAmount);
  Follow(HttpRequest::Post(Constants::GAME_BET_DETECT.Url(),
                           MatchForm(Preferences::GetUserId(), bet, GameLobby, GameRoom, "0")),
         std::move(Success), std::move(Failure));
}

void RestClient::SendGameWinnerUserData(OnApiSuccess Success, OnApiFailure Failure,
                                        const std::string& UserId, const std::string& WinningAmount,
                                        const std::string& GameLobby, const std::string& GameRoom) {
  Follow(HttpRequest::Post(Constants::GAME_WINNER.Url(),
                           MatchForm(UserId, "0", GameLobby, GameRoom, WinningAmount)),
         std::move(Success), std::move(Failure));
}

void RestClient::RegisterOrUpdateUser(const ModelSocialProfile::UserProfile& fbUserProfile,
                                      OnApiSuccess Success, OnApiFailure Failure) {
  Follow(HttpRequest::Post(Constants::MANAGE_USER_USER.Url(), RegistrationForm(fbUserProfile)),
         std::move(Success), std::move(Failure));
}

void RestClient::SendBuddyRequestCheckerData(OnApiSuccess Success, OnApiFailure Failure,
                                             const std::string& TableName,
                                             const std::string& UserID,
                                             const std::string& BuddyID) {
  Follow(HttpRequest::Post(Constants::Send_BuddyRequest_Checker_Data.Url(),
                           BuddyForm(TableName, UserID, BuddyID)),
         std::move(Success), std::move(Failure));
}

// Takes the table last, unlike SendBuddyRequestCheckerData, which takes it first; both end up with
// the same form.
void RestClient::SendBuddyRequestAcceptedData(OnApiSuccess Success, OnApiFailure Failure,
                                              const std::string& UserID, const std::string& BuddyID,
                                              const std::string& TableName) {
  Follow(HttpRequest::Post(Constants::Send_BuddyRequest_Accepted_Data.Url(),
                           BuddyForm(TableName, UserID, BuddyID)),
         std::move(Success), std::move(Failure));
}

// Uses SEND_REQUEST_FOR_MAINTENANCE, while GetMaintenanceStatus uses the similarly named
// SEND_REQUEST_FOR_ACTIVE_MAINTENANCE.
void RestClient::GetMessageNotificationData(OnApiSuccess Success, OnApiFailure Failure) {
  Follow(HttpRequest::Get(Constants::SEND_REQUEST_FOR_MAINTENANCE.Url()), std::move(Success),
         std::move(Failure));
}

void RestClient::GetMaintenanceStatus(OnApiSuccess Success, OnApiFailure Failure) {
  Follow(HttpRequest::Get(Constants::SEND_REQUEST_FOR_ACTIVE_MAINTENANCE.Url()), std::move(Success),
         std::move(Failure));
}

void RestClient::CheckAppVersion(OnApiSuccess Success, OnApiFailure Failure) {
  Follow(HttpRequest::Get(Constants::SEND_REQUEST_FOR_CHECK_VERSION.Url()), std::move(Success),
         std::move(Failure));
}

void RestClient::Follow(HttpRequest request, OnApiSuccess Success, OnApiFailure Failure) {
  Run(Report(std::move(request), std::move(Success), std::move(Failure)));
}

}  // namespace tavlora
