#pragma once

#include <functional>

#include "core/records/profile.h"
#include "platform/engine/component.h"

namespace tavlora {

// The login scene's end of the social login.
class SocialLogin : public Component {
 public:
  using Component::Component;
  using Success = std::function<void(const ModelSocialProfile::UserProfile&)>;

  static inline Ref<SocialLogin> Instance;

  void FacebookLogin(Success FbLoginSuccess, Action FbLoginFailed);
  static void FBLogout();

 private:
  void Awake() override;
  void OnDisable() override { FBLogout(); }
};

}  // namespace tavlora
