#pragma once

#include <optional>
#include <string>

#include "core/records/profile.h"
#include "platform/engine/component.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// The login scene. Both ways in end with the backend's profile stored and the menu loaded.
class Login : public Component {
 public:
  using Component::Component;
  using UserProfile = ModelSocialProfile::UserProfile;

  static inline Ref<Login> Instance;

  // Ends the attempt that is under way.
  void ShowMessagePopup(const std::string& message);

  void FbLogin();
  void GuestLogin();
  void OnConnectedToMaster_MenuLogin();
  void OnCreateUserProfileResponse(const UserProfile& userProfile);
  void LoadMenuScene();

 private:
  void Awake() override;
  void Start() override;
  void AskSocialLogin();
  void WhenConnected(Action proceed);
  void SendLogin(const char* user_type, const json::StringMap& request);
  void OfferOfflinePlay(const std::string& why);

  ui::Button ButtonFb = Find("ButtonFb");
  ui::Button ButtonGuestLogin = Find("ButtonGuestLogin");
  ui::Button ButtonOffline = Find("ButtonOffline");
  Object ResponsePopup = Find("ResponsePopup");
  ui::Text TextMessage = Find("TextMessage");
  Object LoaderPanel = Find("LoaderPanel");
  // From the request for a connection to the backend's answer.
  std::optional<Scope> attempt_;
};

}  // namespace tavlora
