#include "frontend/menu/menu.h"

#include "core/constants.h"
#include "platform/engine/clock.h"
#include "platform/engine/scenes.h"

namespace tavlora {

void Menu::Awake() {
  Instance = this;
  response_.ok.OnClick(*this, [this] { ResponsePopup.Hide(); });
}

void Menu::Update() {
  constexpr double kDegreesPerSecond = 500;
  if (LoaderImage.IsActive()) LoaderImage.SetEulerAngles({.z = -Clock::Now() * kDegreesPerSecond});
}

void Menu::ShowMessagePopup(const std::string& message) const {
  LoaderPanel.Hide();
  response_.Show(message);
}

bool Menu::OfferToGoOnline() const {
  if (Constants::Offline) GoOnlinePopup.Show();
  return Constants::Offline;
}

void Menu::WhenOnline(Scope& owner, Action proceed, const std::string& no_network) {
  const auto report = [this](const std::string& problem) { ShowMessagePopup(problem); };
  tavlora::WhenOnline(owner, std::move(proceed), Guard(report), no_network);
}

void Menu::LoadMenuScene() { Scenes::Load(Constants::Scene_MenuScene); }

void Menu::GameMode(const std::string& Mode) { Constants::GameMode = Mode; }

}  // namespace tavlora
