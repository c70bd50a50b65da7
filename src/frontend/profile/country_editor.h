#pragma once

#include <string>

#include "frontend/profile/country_list.h"
#include "frontend/shared/web_picture.h"
#include "platform/engine/component.h"
#include "platform/json/string_map.h"

namespace tavlora {

// The popup in which the player chooses a country.
class CountryEditor : public Component {
 public:
  explicit CountryEditor(Object popup);

  // With the present country and its flag chosen, and no list yet.
  void Open();
  void Close() const { object().Hide(); }
  void List(CountryList::Countries countries) { list_.Show(std::move(countries)); }
  void Select(const std::string& id);

  json::StringMap Request() const;

 private:
  void Update() override { list_.Update(); }

  const ui::Button ButtonCloseCountry = Find("ButtonCloseCountry");
  const ui::Button EditConfirmButton = Find("EditConfirmButton");
  WebPicture& ProfileEditCountryImage = WebPicture::On(Find("ProfileEditCountryImage"));
  CountryList list_{Find("CountryList")};
  std::string SelectedCountryID;
};

}  // namespace tavlora
