#pragma once

#include <string>

#include "frontend/profile/country_list.h"
#include "frontend/profile/profile_card.h"

namespace tavlora {

// The popup in which the player chooses a country.
class CountryEditor : public Scope {
 public:
  CountryEditor(Object popup, ProfileCard& card);

  void OpenEditCountryProfilePopup();
  void Select(const std::string& id);
  void UpdateCountryData();
  void Update();

 private:
  void GetCountryData();
  void SetCountryData(CountryList::Countries CountryData);
  void ShowMatches();
  void GetUpdateCountryData(const ModelJson::CountryData& countrydata);

  ProfileCard& card_;
  const Object ImageEditCountryProfilePopup;
  const ui::Button ButtonCloseCountry = ImageEditCountryProfilePopup.Find("ButtonCloseCountry");
  const ui::Button EditConfirmButton = ImageEditCountryProfilePopup.Find("EditConfirmButton");
  const ui::InputField CountrySearch = ImageEditCountryProfilePopup.Find("CountrySearch");
  const Object NoCountry = ImageEditCountryProfilePopup.Find("NoCountry");
  CountryList list_{ImageEditCountryProfilePopup.Find("CountryList")};

  CountryList::Countries countries_;
  std::string searched_;
  std::string SelectedCountryID;
};

}  // namespace tavlora
