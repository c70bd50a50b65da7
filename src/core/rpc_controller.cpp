/*
 * Carries web-RPC calls from a queue to the room client and routes each reply to the callback kept
 * under its method name. Call stores the callback, WebRPC queues the request, and SendQueued sends
 * the queue once PhotonManager runs the callback given to ReconnectToServer. A sent method stays
 * in unanswered_ until its reply arrives or a disconnect turns it into a refusal. Push messages
 * take a separate path, which raises a challenge or ends the login.
 */
#include "core/rpc_controller.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/constants.h"
#include "core/photon_manager.h"
#include "platform/device/log.h"
#include "platform/device/settings_store.h"
#include "platform/engine/scenes.h"
#include "platform/json/json.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

std::string LowerCase(std::string text) {
  // The cast matters because std::tolower is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The profile poll acts only on the exact message "Logout" and drops any other, so a broken
// connection does not disturb the player through it.
void ReportRefusal(const std::string& method, const std::string& message) {
  if (method == Constants::GET_USER_DATA) {
    if (message == "Logout") RPCController::ForceLogout("You have logout successfully");
  } else if (method != Constants::LOGOUT) {
    RPCController::Refused.Emit(method, message);
  }
}

}  // namespace

void RPCController::Awake() {
  Instance = this;
  PhotonManager::Instance->AttachRpc(Guard(std::bind_front(&RPCController::WebRpcResponse, this)));
  PhotonManager::Disconnected.Connect(*this, [this] { GiveUpOnUnanswered(); });
}

// Callbacks are kept by method, not by request. If A and then B call the same method before a
// reply comes, B gets whatever is delivered and A gets nothing.
void RPCController::Call(const std::string& method, json::Any data, Slot slot) {
  slots_[method] = std::move(slot);
  WebRPC(method, std::move(data), 0);
}

void RPCController::WebRPC(const std::string& rpcName, json::Any data, int actionCode) {
  // A method already waiting is not queued twice; the request that goes out is the first one, with
  // its data.
  if (std::ranges::count(RpcRequestsList, json::Text(rpcName), &RpcRequestModel::Method) > 0) {
    Log::Debug("ManageRPCRequest :::::Request already exists..." + rpcName);
  } else {
    RpcRequestsList.push_back({rpcName, actionCode, std::move(data)});
  }
  PhotonManager::Instance->ReconnectToServer(Guard([this] { SendQueued(); }), false);
}

void RPCController::SendQueued() {
  // The exchange empties the queue first, so a request added meanwhile goes to the fresh list and
  // not into the one being walked.
  for (const RpcRequestModel& request : std::exchange(RpcRequestsList, {})) {
    net::RoomClient::Instance().WebRpc(request.Method, json::Write(request));
    unanswered_.push_back(request.Method);
  }
}

// A call is never sent twice: the backend may have carried it out.
void RPCController::GiveUpOnUnanswered() {
  for (const std::string& method : std::exchange(unanswered_, {})) {
    // Every reconnect asks for the room's name anew.
    if (method != Constants::GET_ROOM_NAME) ReportRefusal(method, "No Internet Connection");
  }
}

void RPCController::WebRpcResponse(const std::string& responseJson) {
  const auto reply = json::Read<RpcResponseModel>(responseJson);
  if (!reply) return;
  // Lookups use the lower-case name, so the method constants must be in lower case to match.
  const std::string method = LowerCase(reply->Method);
  if (const auto call = std::ranges::find(unanswered_, method); call != unanswered_.end()) {
    unanswered_.erase(call);
  }
  const auto slot = slots_.find(method);
  // A method sent without Call, such as the logout, has no callback, and its reply ends here.
  if (slot == slots_.end()) return;
  if (!reply->Status) return ReportRefusal(method, reply->Message);
  // A copy, since the callback may call the same method again.
  const Slot deliver = slot->second;
  deliver(reply->Data);
}

void RPCController::OnPushMessage(const json::StringMap& data) {
  if (IsEnabled()) OnMessageReceived(data);
}

void RPCController::OnMessageReceived(const json::StringMap& message) {
  using Challenge = ModelJson::ChallengeFreindNotificationResponseData;
  if (const auto challenge = json::Read<Challenge>(message.Get("challenge"))) {
    ChallengeReceived.Emit(*challenge);
  }
  if (const auto envelope = json::Read<RpcResponseModel>(message.Get("jsondata"))) {
    Log::Debug("Got_Response from notification: " + envelope->Method.str() + " " +
               envelope->Data.json);
    // An unreadable notice still logs the player out, with an empty message.
    const auto notice = json::Read<ModelSocialProfile::PushNotificationMsg>(envelope->Data.json);
    ForceLogout(notice ? notice->Msg.str() : "");
  }
}

void RPCController::ForceLogout(const std::string& message) {
  // Stored before the load so that the login scene can find it.
  SettingsStore::SetString(Constants::KEY_LOGOUT_MESSAGE, message);
  LoggedOut.Emit();
  Scenes::Load(Constants::Scene_LoginScene);
}

}  // namespace tavlora
