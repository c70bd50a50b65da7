#include "frontend/menu/go_online.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "frontend/menu/menu.h"
#include "frontend/profile/popup_profile.h"
#include "frontend/startup/lat_long_unity.h"
#include "platform/json/json.h"

namespace tavlora {

using ModelSocialProfile::ModelSuccesFailure;

GoOnline::GoOnline(Menu& menu) : menu_(menu) {
  menu.GoOnlinePopup.WhenMade(Guard([this](const Object& popup) {
    ui::Button(popup.Find("GoOnlineButton")).OnClick(*this, [this] { GuestLogin(); });
    ui::Button(popup.Find("ButtonCloseGoOnline")).OnClick(*this, [this] {
      menu_.GoOnlinePopup.Hide();
      menu_.LoaderPanel.Hide();
    });
  }));
}

void GoOnline::GuestLogin() {
  menu_.LoaderPanel.Show();
  menu_.GoOnlinePopup.Hide();
  menu_.WhenOnline(*this, [this] { Register(); });
}

void GoOnline::Register() {
  if (!LatLongUnity::GetLatLong()) {
    return menu_.ShowMessagePopup("Please Turn On Your Gps Location For Getting Your Country Name");
  }
  Constants::User_Type = Constants::GuestLogin;
  PopupProfile::Instance->RClient->RegisterOrUpdateUser(
      Preferences::NewProfile(), Guard(std::bind_front(&GoOnline::OnRegistered, this)),
      Guard(std::bind_front(&GoOnline::ShowProblem, this)));
}

void GoOnline::OnRegistered(const std::string& text) const {
  const auto reply = json::Read<ModelSuccesFailure>(text);
  const bool registered = reply && reply->success == "true" && reply->data && !reply->data->empty();
  if (!registered) return ShowProblem(text);
  Preferences::SetUserProfile(reply->data->front());
  Constants::Offline = false;
  Menu::LoadMenuScene();
}

void GoOnline::ShowProblem(const std::string& text) const {
  const auto reply = json::Read<ModelSuccesFailure>(text);
  menu_.ShowMessagePopup(reply ? reply->message.str() : text);
}

}  // namespace tavlora
