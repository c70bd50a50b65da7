/*
 * Opens the country popup on the stored country and builds the request for the chosen one.
 */
#include "frontend/profile/country_editor.h"

#include "core/constants.h"
#include "core/preferences.h"
#include "platform/device/settings_store.h"

namespace tavlora {

CountryEditor::CountryEditor(Object popup) : Component(std::move(popup)) {
  ButtonCloseCountry.OnClick(*this, [this] { Close(); });
}

void CountryEditor::Open() {
  List({});
  // list_ remembers this id, so the tick appears when the countries arrive later through List.
  Select(SettingsStore::GetString(Constants::COUNRTY_ID));
  ProfileEditCountryImage.DownloadImgFromURL(Preferences::GetProfileOrGuest().countryFlag);
  object().Show();
}

void CountryEditor::Select(const std::string& id) {
  SelectedCountryID = id;
  // Confirming is possible only while the choice differs from the stored country.
  EditConfirmButton.SetInteractable(id != SettingsStore::GetString(Constants::COUNRTY_ID));
  list_.Tick(id);
}

json::StringMap CountryEditor::Request() const {
  return {{"CountryID", SelectedCountryID}, {"UserId", Preferences::GetUserId()}};
}

}  // namespace tavlora
