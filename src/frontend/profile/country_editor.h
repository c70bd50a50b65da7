#pragma once

#include <string>

#include "frontend/profile/country_list.h"
#include "platform/json/string_map.h"

namespace tavlora {

// The popup in which the player chooses a country.
class CountryEditor : public Scope {
 public:
  explicit CountryEditor(Object popup);

  // With the present country chosen, and no list yet.
  void Open();
  void Close() const { ImageEditCountryProfilePopup.Hide(); }
  void List(CountryList::Countries countries) { list_.Show(std::move(countries)); }
  void Select(const std::string& id);
  void Update();

  json::StringMap Request() const;

 private:
  const Object ImageEditCountryProfilePopup;
  const ui::Button ButtonCloseCountry = ImageEditCountryProfilePopup.Find("ButtonCloseCountry");
  const ui::Button EditConfirmButton = ImageEditCountryProfilePopup.Find("EditConfirmButton");
  CountryList list_{ImageEditCountryProfilePopup.Find("CountryList")};
  std::string SelectedCountryID;
};

}  // namespace tavlora
