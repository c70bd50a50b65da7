#include "frontend/login/login_requests.h"

#include "core/constants.h"
#include "platform/device/device.h"

namespace tavlora {
namespace {

void AddDevice(json::StringMap& request, const char* register_type) {
  request.Set("registerType", register_type);
  request.Set("deviceId", Device::UniqueId());
  request.Set("deviceType", Device::kPlatformName);
  request.Set("latitude", SettingsStore::GetString(Constants::KEY_LATITUDE));
  request.Set("longitude", SettingsStore::GetString(Constants::KEY_LONGITUDE));
}

void AddPushToken(json::StringMap& request) {
  request.Set("devicetoken", SettingsStore::GetString(Constants::KEY_DEVICE_TOKEN));
}

}  // namespace

json::StringMap GuestLoginRequest() {
  json::StringMap request;
  AddDevice(request, Constants::GuestLogin);
  request.Set("emailid", Device::UniqueId());
  request.Set("password", Device::UniqueId());
  AddPushToken(request);
  return request;
}

json::StringMap SocialLoginRequest(const ModelSocialProfile::UserProfile& profile) {
  json::StringMap request{{"facebookid", profile.facebookid}, {"userName", profile.userName},
                          {"emailId", profile.facebookid},    {"password", profile.facebookid},
                          {"photo", profile.photo},           {"fbFriends", profile.fbFriends}};
  AddDevice(request, Constants::FbLogin);
  AddPushToken(request);
  return request;
}

}  // namespace tavlora
