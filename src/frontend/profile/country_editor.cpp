#include "frontend/profile/country_editor.h"

#include <algorithm>
#include <cctype>

#include "core/constants.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "frontend/menu/menu.h"
#include "platform/device/settings_store.h"

namespace tavlora {
namespace {

bool Contains(const std::string& text, const std::string& part) {
  const auto same = [](unsigned char a, unsigned char b) {
    return std::tolower(a) == std::tolower(b);
  };
  return part.empty() ||
         std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

CountryEditor::CountryEditor(Object popup, ProfileCard& card)
    : card_(card), ImageEditCountryProfilePopup(std::move(popup)) {
  ButtonCloseCountry.OnClick(*this, [this] { ImageEditCountryProfilePopup.Hide(); });
}

void CountryEditor::OpenEditCountryProfilePopup() {
  CountrySearch.SetText("");
  SetCountryData({});
  Select(SettingsStore::GetString(Constants::COUNRTY_ID));
  GetCountryData();
  ImageEditCountryProfilePopup.Show();
}

void CountryEditor::Update() {
  if (!ImageEditCountryProfilePopup.IsActive()) return;
  if (CountrySearch.text() != searched_) ShowMatches();
  list_.Update();
}

void CountryEditor::GetCountryData() {
  RPCController::Instance->GetCountryList(
      {{"CountryId", "0"}}, Guard([this](const auto& countries) { SetCountryData(countries); }));
}

void CountryEditor::SetCountryData(CountryList::Countries CountryData) {
  countries_ = std::move(CountryData);
  ShowMatches();
}

void CountryEditor::ShowMatches() {
  searched_ = CountrySearch.text();
  CountryList::Countries matches = countries_;
  std::erase_if(matches,
                [this](const auto& country) { return !Contains(country.CountryName, searched_); });
  NoCountry.SetActive(matches.empty() && !searched_.empty());
  list_.Show(std::move(matches));
}

void CountryEditor::Select(const std::string& id) {
  SelectedCountryID = id;
  EditConfirmButton.SetInteractable(id != SettingsStore::GetString(Constants::COUNRTY_ID));
  list_.Tick(id);
}

void CountryEditor::UpdateCountryData() {
  RPCController::Instance->GetCountryUpdate(
      {{"CountryID", SelectedCountryID}, {"UserId", Preferences::GetUserId()}},
      Guard([this](const auto& saved) { GetUpdateCountryData(saved); }));
}

void CountryEditor::GetUpdateCountryData(const ModelJson::CountryData& countrydata) {
  Preferences::UserProfile profile = Preferences::GetProfileOrGuest();
  profile.countryId = countrydata.CountryId;
  profile.countryFlag = countrydata.CountryFlag;
  profile.countryName = countrydata.CountryName;
  Preferences::SetUserProfile(std::move(profile));
  ImageEditCountryProfilePopup.Hide();
  card_.LoadData();
  Menu::Instance->ShowMessagePopup("Updated Successfully");
}

}  // namespace tavlora
