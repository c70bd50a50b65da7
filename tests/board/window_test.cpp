#include "board/local_table.h"
#include "platform/engine/scenes.h"

namespace tavlora::testing {
namespace {

using Rect = std::array<int, 4>;

class TallWindow : public LocalTable {
 protected:
  static std::map<std::string, Rect> Rects() {
    std::map<std::string, Rect> rects;
    for (const Screen::Sighting& seen : Screen::Survey()) rects[seen.name] = seen.rect;
    return rects;
  }

  static Rect Shifted(Rect rect, int by) { return {rect[0], rect[1] + by, rect[2], rect[3]}; }
};

// The layout keeps its scale, so the window's extra height lies half above it and half below.
TEST_F(TallWindow, KeepsTheHeaderAndTheFootToTheEdgesAndTheBoardWhole) {
  Open("Classic", 4);
  Scenes::Canvas().Find("ChatButton").Show();
  const auto at_960 = Rects();
  ASSERT_EQ(at_960.at("Board")[2], at_960.at("Board")[3]);
  for (const int height : {1170, 1260, 960}) {
    SCOPED_TRACE(height);
    Screen::Resize(540, height);
    const int band = (height - 960) / 2;
    const auto rects = Rects();
    for (const char* top : {"ButtonMenu", "ButtonInfo"}) {
      EXPECT_EQ(rects.at(top), Shifted(at_960.at(top), -band)) << top;
    }
    EXPECT_EQ(rects.at("ChatButton"), Shifted(at_960.at("ChatButton"), band));
    EXPECT_EQ(rects.at("Board"), at_960.at("Board"));
    for (const Screen::Sighting& seen : Screen::Survey()) {
      const auto [x, y, width, height_seen] = seen.rect;
      EXPECT_TRUE(x >= 0 && y >= -band && x + width <= 540 && y + height_seen <= 960 + band)
          << seen.name;
      EXPECT_TRUE(!seen.button || (width >= 64 && height_seen >= 64)) << seen.name;
    }
  }
}

}  // namespace
}  // namespace tavlora::testing
