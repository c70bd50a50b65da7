#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/rpc_data.h"
#include "platform/ui/widgets.h"

namespace tavlora {

// A long list drawn with a screenful of rows, which are used again as it scrolls. Only the flags
// of rows that stay in view are fetched.
class CountryList : public Scope {
 public:
  using Countries = std::vector<ModelJson::CountryData>;

  explicit CountryList(Object view) : view_(std::move(view)) {}

  // Scrolls to the ticked country, or to the top.
  void Show(Countries countries);
  void Tick(const std::string& id);
  // Follows the scrolling; once a frame.
  void Update();

 private:
  static constexpr int kRows = 12;
  static constexpr int kNone = -1;

  struct Row {
    Object object;
    int index = kNone;
    RoutineHandle flag;
  };

  Object MakeRow();
  void Fill(Row& row, int index);
  void TickIfChosen(const Row& row);
  int Pitch() const { return view_.Get<int>("pitch"); }

  const Object view_;
  const Object ProfileCountryParentPanel = view_.Find("ProfileCountryParentPanel");
  Countries countries_;
  std::string ticked_;
  Object SelectedCountryTickMark;
  std::array<Row, kRows> rows_;
};

}  // namespace tavlora
