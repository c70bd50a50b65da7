/*
 * Leads the player from start-up to the login scene. Notices are fetched and shown one by one,
 * then the app version is checked, and a matching version loads the login scene after a short
 * delay. Alongside, a timer keeps asking for the maintenance status, and the answer can hold up or
 * release the version check. The notice and version requests share one retry routine, which
 * reports waiting through a signal. Once Constants::Offline is set, the retry loops end at their
 * next test and replies are ignored.
 */
#include "frontend/startup/lat_long_unity.h"

#include "core/constants.h"
#include "core/photon_manager.h"
#include "frontend/startup/application_dialog_manager.h"
#include "platform/device/device.h"
#include "platform/engine/scenes.h"
#include "platform/json/decimal.h"
#include "platform/json/json.h"

namespace tavlora {
namespace {

using ModelJson::MessageData;
using ModelJson::MessageNotification;

constexpr double kAskAgainSeconds = 5;
constexpr double kLoginAfterSeconds = 2.8;

ApplicationDialogManager& Dialogs() { return *ApplicationDialogManager::Instance; }

// Either date may be missing: the server then sets no limit on that side.
std::string Period(const std::string& start, const std::string& stop) {
  if (start.empty()) return stop.empty() ? "until further notice" : "until " + stop;
  return "from " + start + "\n\n " + (stop.empty() ? "until further notice" : "to " + stop);
}

std::string WithPeriod(const MessageData& item) {
  return item.msg.str() + "\n\n " + Period(item.startDate.str(), item.stopDate.str());
}

bool IsOurVersion(const ModelSocialProfile::AppVersion& current) {
  const bool iphone = Device::kPlatform == Device::Platform::kIPhone;
  // Versions are compared as numbers, not as text, so "1.10" equals "1.1".
  return ParseDecimal<double>(Device::kAppVersion) ==
         (iphone ? current.appVersionIOS : current.appVersion);
}

}  // namespace

bool LatLongUnity::GetLatLong() {
  SettingsStore::SetString(Constants::KEY_LATITUDE, "26.9124");
  SettingsStore::SetString(Constants::KEY_LONGITUDE, "75.7873");
  return true;
}

void LatLongUnity::Start() {
  Instance = this;
  MaintanaceMessage();
  // The direct call above asks at once; the timer repeats the question for as long as it runs.
  Every(kAskAgainSeconds, kAskAgainSeconds, [this] { MaintanaceMessage(); });
  WebApiForNotificationCall();
  PhotonManager::Disconnected.Connect(*this, [this] { OnDisconnectFromPhoton(); });
}

// A reply that `read` refuses is treated like a failure: the waiting signal goes out and the
// request is sent again five seconds after the last one.
Routine LatLongUnity::AskUntilAnswered(Request request, Reader read) {
  // The callbacks capture locals of this routine by reference, so they are guarded by a scope that
  // ends together with the routine, for instance when Checkappversion stops it.
  const Scope asking;
  bool answered = false;
  const OnApiSuccess take = asking.Guard([&](const std::string& reply) {
    // A slow request can still be out when the next one is sent, so several replies may come. The
    // first accepted one counts and later ones stop here.
    if (answered || Constants::Offline) return;
    answered = std::invoke(read, this, reply);
    WaitingForServer.Emit(!answered);
  });
  const OnApiFailure wait =
      asking.Guard([&](const std::string&) { WaitingForServer.Emit(!answered); });
  while (!answered && !Constants::Offline) {
    std::invoke(request, RClient, take, wait);
    co_await Seconds(kAskAgainSeconds);
    // Covers a server that neither answers nor fails: after five silent seconds the player is told
    // to wait.
    if (!answered) WaitingForServer.Emit(true);
  }
}

void LatLongUnity::WebApiForNotificationCall() {
  Run(AskUntilAnswered(&RestClient::GetMessageNotificationData, &LatLongUnity::ReadNotices));
}

bool LatLongUnity::ReadNotices(const std::string& reply) {
  const auto notices = json::Read<MessageNotification>(reply);
  // An empty list is still an answer. It shows no notice and leads straight to the version check.
  if (!notices || !notices->data) return false;
  ShowMessageNotification(*notices->data);
  return true;
}

void LatLongUnity::ShowMessageNotification(Messages notices) {
  notices_ = std::move(notices);
  PopupCount = 0;
  ShowNextNotice();
}

// Shows one notice per call. With two notices, the third call finds PopupCount at 2 and moves on
// to the version check, unless a maintenance dialog is up.
void LatLongUnity::ShowNextNotice() {
  if (PopupCount < notices_.size()) {
    const MessageData& notice = notices_[PopupCount++];
    const bool has_period = notice.type == "Maintenance";
    Dialogs().ShowNotificationPopup(notice.title,
                                    has_period ? WithPeriod(notice) : notice.msg.str());
  } else if (!IsMaintenanceEnable || !Dialogs().MaintanaceMessage.object().IsActive()) {
    // A maintenance that shows no dialog would hold the player up without a word.
    Checkappversion();
  }
}

void LatLongUnity::MaintanaceMessage() {
  if (Constants::Offline) return;
  RClient.GetMaintenanceStatus([this](const std::string& reply) { ReadMaintenance(reply); }, {});
}

// A failed or unreadable reply changes nothing, and the next poll asks again. A list with entries
// turns maintenance on, an empty list ends it.
void LatLongUnity::ReadMaintenance(const std::string& reply) {
  const auto status = json::Read<MessageNotification>(reply);
  if (!status || status->success == "false" || Constants::Offline) return;
  if (!status->data) return Checkappversion();
  IsMaintenanceEnable = !status->data->empty();
  IsMaintenanceEnable ? ShowMaintenacePopup(*status->data) : EndMaintenance();
}

void LatLongUnity::ShowMaintenacePopup(const Messages& maintenance) {
  for (const MessageData& item : maintenance) {
    Dialogs().ShowMaintenanceMessage(item.title, WithPeriod(item), item.isForcefully);
  }
}

void LatLongUnity::EndMaintenance() {
  // Polls without maintenance come here again and again. Leaving when no dialog is up keeps them
  // from restarting the version check.
  if (!Dialogs().MaintanaceMessage.object().IsActive()) return;
  Dialogs().MaintanaceMessage.object().Hide();
  // Otherwise the last notice leads on.
  if (!Dialogs().NotoificationForSplash.object().IsActive()) Checkappversion();
}

void LatLongUnity::Checkappversion() {
  // The last notice and the end of maintenance both lead here, so an earlier check may still be
  // running. Stopping it leaves a single one.
  version_check_.Stop();
  version_check_ = Run(AskUntilAnswered(&RestClient::CheckAppVersion, &LatLongUnity::ReadVersion));
}

bool LatLongUnity::ReadVersion(const std::string& reply) {
  const auto version = json::Read<ModelSocialProfile::VersionUpdate>(reply);
  if (!version || !version->data) return false;
  SettingsStore::SetString(Constants::KEY_ANDROID_UPDATE_LINK, version->data->androidLink);
  SettingsStore::SetString(Constants::KEY_IOS_UPDATE_LINK, version->data->iosLink);
  // A login may be pending from an earlier check. It has to go first, or its timer would load the
  // login scene even though this reply calls for an update.
  login_soon_.Stop();
  if (IsOurVersion(*version->data)) {
    login_soon_ = After(kLoginAfterSeconds, [this] { SceneLoad(); });
  } else {
    Dialogs().ShowAppUpdatePopup("Notice", "You are using outdated application \n Please Update");
  }
  // An outdated version is an answer too, so the asking ends, but no login is scheduled.
  return true;
}

void LatLongUnity::SceneLoad() { Scenes::Load(Constants::Scene_LoginScene); }

}  // namespace tavlora
