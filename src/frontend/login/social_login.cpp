#include "frontend/login/social_login.h"

#include "core/build_settings.h"
#include "core/forms/name.h"
#include "core/preferences.h"
#include "frontend/login/login.h"
#include "platform/social/test_sign_in.h"

namespace tavlora {
namespace {

ModelSocialProfile::UserProfile ProfileOf(const SocialAccount& account) {
  ModelSocialProfile::UserProfile profile = Preferences::NewProfile();
  profile.facebookid = account.id;
  profile.userName = account.name;
  profile.photo = "https://" + BuildSettings::SocialPictureHost + "/" + account.id +
                  "/picture?type=large&return_ssl_resources=1";
  return profile;
}

}  // namespace

void SocialLogin::Awake() {
  Instance = this;
  TestSignIn::CoversGame.Connect(*this, [](bool covered) { Clock::SetTimeScale(covered ? 0 : 1); });
}

void SocialLogin::FacebookLogin(Success FbLoginSuccess, Action FbLoginFailed) {
  const TestSignIn::NameRule rule{static_cast<int>(forms::kLongestName), forms::CheckName};
  TestSignIn::Ask(rule, Guard([=](const std::optional<SocialAccount>& account) {
                    if (account) return FbLoginSuccess(ProfileOf(*account));
                    Login::Instance->ShowMessagePopup("Facebook Login Failed");
                    FbLoginFailed();
                  }));
}

void SocialLogin::FBLogout() {
  TestSignIn::Close();
  Clock::SetTimeScale(1);
}

}  // namespace tavlora
