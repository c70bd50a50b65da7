#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/records/friends.h"
#include "core/records/profile.h"
#include "core/records/rpc_data.h"
#include "core/records/rpc_envelopes.h"
#include "platform/engine/component.h"
#include "platform/engine/signal.h"
#include "platform/net/push_client.h"

namespace tavlora {

// The backend's web-RPC methods, and its push messages. Calls wait in a queue while the connection
// is down. Each method remembers its latest callback, which outlives scenes: wrap it in Guard.
class RPCController : public Component, public net::PushListener {
 public:
  using Component::Component;
  using RpcRequestModel = rpc::RpcRequestModel;
  using RpcResponseModel = rpc::RpcResponseModel;
  using Fields = json::StringMap;
  template <class Record>
  using Reply = std::function<void(const Record&)>;
  template <class Record>
  using ListReply = Reply<std::vector<Record>>;

  static inline Ref<RPCController> Instance;

  // The method and a message for the player: the backend said no, or the connection broke ahead of
  // its answer. The callback does not run. Not raised for the profile poll or a logout.
  static inline Signal<const std::string&, const std::string&> Refused;
  static inline Signal<const ModelSocialProfile::PresentRoomName&> RoomNameReceived;
  static inline Signal<const ModelJson::ChallengeFreindNotificationResponseData&> ChallengeReceived;
  // The backend has ended this login, and the login scene is about to say so.
  static inline Signal<> LoggedOut;

  void Login(const Fields& data, Reply<ModelSocialProfile::UserProfile> reply);
  void UpdateUserDataOnLobbyLoad(const Fields& data,
                                 Reply<ModelSocialProfile::UpdatePlayerProfile> reply);
  void GetCountryList(const Fields& data, ListReply<ModelJson::CountryData> reply);
  void GetCountryUpdate(const Fields& data, Reply<ModelJson::CountryData> reply);
  void GetProfileData(ListReply<ModelJson::ProfilePicData> reply);
  void GetUpdateData(const Fields& data, Reply<ModelJson::UpdateProfilePicNameData> reply);
  void GetFacebookFriendList(const Fields& data,
                             ListReply<ModelJson::FreindListResponseData> reply);
  void GetBuddyList(const Fields& data, ListReply<ModelJson::BuddyListResponseData> reply);
  void GetBetList(ListReply<ModelJson::BetData> reply);
  void GetRedeemRefferCode(const Fields& data, Reply<ModelJson::ReferalStatus> reply);
  void GetLeaguePlayers(ListReply<ModelJson::LeaguePlayersListData> reply);
  void GetBuddyPlayerDetails(const Fields& data, Reply<ModelJson::PlayerDetailsGamePlay> reply);
  void AddBuddy(const Fields& data, Reply<ModelJson::BuddyRemoveResult> reply);
  void RemoveBuddy(const Fields& data, Reply<ModelJson::BuddyRemoveResult> reply);
  void TeamUpRoom(const Fields& data, Reply<ModelJson::TeamUpData> reply);
  void GetChallenegeFriend(const Fields& data, Reply<ModelJson::ChallengeFreind> reply);
  void GoldWithdrawRequest(const Fields& data, Reply<ModelJson::WithdrawalResponseModelData> reply);
  void GetVideoBonusGold(Reply<ModelJson::VideoBonusGoldData> reply);
  // Answered through RoomNameReceived.
  void PresentRoomNameRequest(const Fields& data);
  // Leaves at once if it can, so the app may end right after.
  void LogoutUser(const Fields& data);
  void ChangePassword(const Fields& data, Action accepted = {});

  void WebRPC(const std::string& rpcName, json::Any data, int actionCode);
  void WebRpcResponse(const std::string& responseJson);
  void OnMessageReceived(const json::StringMap& message);

  // Opens the login scene, which shows the message.
  static void ForceLogout(const std::string& message);

 private:
  // Takes the data of an accepted call.
  using Slot = std::function<void(const json::Any&)>;

  void Awake() override;
  void OnPushMessage(const json::StringMap& data) override;
  void Call(const std::string& method, json::Any data, Slot slot);
  void SendQueued();
  void GiveUpOnUnanswered();

  std::vector<RpcRequestModel> RpcRequestsList;
  std::map<std::string, Slot> slots_;
  std::vector<std::string> unanswered_;
};

}  // namespace tavlora
