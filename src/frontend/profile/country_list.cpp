/*
 * Draws a long country list with twelve rows that are filled again as the view scrolls. Update
 * works out from contentY which countries need a row, and Fill gives a row its country, tick and
 * flag. Show empties the rows and lets Update fill them from the new list.
 */
#include "frontend/profile/country_list.h"

#include <algorithm>

#include "core/application_manager.h"
#include "frontend/profile/prefabs.h"

namespace tavlora {
namespace {

constexpr char ProfileCountryPrefab[] = "profile/ProfileCountryPrefab";
// Above the view, so that a row is ready when it scrolls in.
constexpr int kSpareRows = 2;
// Longer than a row lasts in a fling, whose frames have no time to draw new flags.
constexpr double kSecondsInViewBeforeFlag = 0.2;

Routine LoadFlag(ui::Image flag, std::string address) {
  flag.SetPicture(Picture::Resource("bd"));
  // Fill stops this routine when the row is used again, so a row that passes quickly fetches no
  // flag.
  co_await Seconds(kSecondsInViewBeforeFlag);
  co_await ApplicationManager::GetImageFromURL(std::move(address), flag);
}

}  // namespace

void CountryList::Show(Countries countries) {
  countries_ = std::move(countries);
  const int count = static_cast<int>(countries_.size());
  const auto ticked =
      std::ranges::find(countries_, json::Text(ticked_), &ModelJson::CountryData::CountryId);
  // Three rows stay above the ticked one: index 10 scrolls to row 7. Index 1 gives -2, which the
  // clamp below turns into the top.
  const double wanted = ticked == countries_.end() ? 0 : ticked - countries_.begin() - 3;
  const double lowest = count * Pitch() - view_.Get<double>("height");
  view_.Set("count", count);
  view_.Set("contentY", std::max(0.0, std::min(wanted * Pitch(), lowest)));
  // Update skips a row whose index is unchanged, so without this old countries could stay.
  for (Row& row : rows_) Fill(row, kNone);
  Update();
}

void CountryList::Tick(const std::string& id) {
  ticked_ = id;
  SelectedCountryTickMark.Hide();
  for (const Row& row : rows_) {
    if (row.index != kNone) TickIfChosen(row);
  }
}

void CountryList::TickIfChosen(const Row& row) {
  if (countries_[row.index].CountryId != ticked_) return;
  SelectedCountryTickMark = row.object.Find("Tick");
  SelectedCountryTickMark.Show();
}

void CountryList::Update() {
  const int first =
      std::max(0, static_cast<int>(view_.Get<double>("contentY")) / Pitch() - kSpareRows);
  for (int index = first; index < first + kRows; ++index) {
    // Twelve indices in a row fall on twelve different slots. When first goes from 5 to 6, only
    // index 17 needs filling, in slot 5, which index 5 has left.
    Row& row = rows_[index % kRows];
    const int wanted = index < std::ssize(countries_) ? index : kNone;
    if (row.index != wanted) Fill(row, wanted);
  }
}

Object CountryList::MakeRow() {
  const ui::Button row = ProfileCountryParentPanel.Instantiate(ProfileCountryPrefab);
  row.OnClick(*this, [row] { Prefabs::OnSelectCountry(row); });
  return row;
}

void CountryList::Fill(Row& row, int index) {
  row.index = index;
  row.flag.Stop();
  row.object.SetActive(index != kNone);
  if (index == kNone) return;
  if (!row.object) row.object = MakeRow();
  const ModelJson::CountryData& country = countries_[index];
  row.object.Set("y", index * Pitch());
  ui::Text(row.object).Set(country.CountryId);
  ui::Text(row.object.Find("Name")).Set(country.CountryName);
  // A reused row may still show the last country's tick.
  row.object.Find("Tick").Hide();
  TickIfChosen(row);
  row.flag = Run(LoadFlag(row.object.Find("ImageFlag"), country.CountryFlag));
}

}  // namespace tavlora
