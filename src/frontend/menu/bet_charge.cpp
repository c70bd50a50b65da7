#include "frontend/menu/bet_charge.h"

#include "core/constants.h"
#include "core/records/http_replies.h"
#include "frontend/menu/menu.h"
#include "frontend/profile/popup_profile.h"
#include "platform/engine/scenes.h"
#include "platform/json/json.h"
#include "platform/net/room_client.h"

namespace tavlora {
namespace {

void ShowProblem(const std::string& text) { Menu::Instance->ShowMessagePopup(text); }

void OnCharged(const std::string& text) {
  const auto reply = json::Read<ModelJson::GetUserTotalGold>(text);
  if (!reply) return ShowProblem(text);
  if (reply->success != "true") return ShowProblem(reply->message);
  if (reply->data) PopupProfile::Instance->ShowTotals(*reply->data);
  net::RoomClient::Instance().CloseRoom();
  Scenes::Load(Constants::Scene_GamePlayScene);
}

}  // namespace

void ChargeBetAndPlay() {
  PopupProfile::Instance->RClient->SendUserBetData(OnCharged, ShowProblem, Constants::GameType,
                                                   net::RoomClient::Instance().Room().name);
}

}  // namespace tavlora
