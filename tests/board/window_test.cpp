/*
 * Tests the layout of the game scene in windows taller than 960 at a width of 540. Rects keep the
 * coordinates of the 960 layout, with y growing downwards, so in a taller window the top edge has
 * a negative y. One test compares each height with the rects taken at 960, the other puts chat
 * bubbles at the top seats and looks for overlaps with the header.
 */
#include "board/local_table.h"
#include "platform/engine/scenes.h"
#include "platform/ui/widgets.h"

namespace tavlora::testing {
namespace {

using Rect = std::array<int, 4>;

class TallWindow : public LocalTable {
 protected:
  // Keyed by name: if two objects on screen share one, the later rect stays.
  static std::map<std::string, Rect> Rects() {
    std::map<std::string, Rect> rects;
    for (const Screen::Sighting& seen : Screen::Survey()) rects[seen.name] = seen.rect;
    return rects;
  }

  static Rect Shifted(Rect rect, int by) { return {rect[0], rect[1] + by, rect[2], rect[3]}; }

  // Edges that touch do not count: a box from 0 to 10 and one that starts at 10 are apart.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
  }
};

// The layout keeps its scale, so the window's extra height lies half above it and half below.
TEST_F(TallWindow, KeepsTheHeaderAndTheFootToTheEdgesAndTheBoardWhole) {
  Open("Classic", 4);
  // Shown by hand, so that it is on screen to be measured.
  Scenes::Canvas().Find("ChatButton").Show();
  const auto at_960 = Rects();
  ASSERT_EQ(at_960.at("Board")[2], at_960.at("Board")[3]);
  // Ends at 960 again to check that the layout also finds its way back.
  for (const int height : {1170, 1260, 960}) {
    SCOPED_TRACE(height);
    Screen::Resize(540, height);
    // 1170 gives 105 and 1260 gives 150, so the tallest window reaches from -150 to 1110.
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
      // Buttons keep at least 64 each way, to be large enough for a finger.
      EXPECT_TRUE(!seen.button || (width >= 64 && height_seen >= 64)) << seen.name;
    }
  }
}

// The room between the header and a top seat holds one line of text, but no emoji.
TEST_F(TallWindow, KeepsTheTopSeatsBubblesOffTheHeader) {
  Open("Classic", 4);
  const Object canvas = Scenes::Canvas();
  // A local game hides this part of the header, and a hidden one could not be checked for
  // overlaps.
  canvas.Find("WinningAmount").Show();
  struct Case {
    std::string line;
    bool emoji;
  };
  // The emoji alone, one line alone, both together, and both with the text at its longest, which
  // takes the most room.
  const std::vector<Case> cases{
      {"", true},
      {"Good game!", false},
      {"Good game!", true},
      {"A line long enough to fill the four lines that a bubble grows to at the most", true},
  };
  for (const int height : {960, 1260}) {
    Screen::Resize(540, height);
    for (const Case& said : cases) {
      SCOPED_TRACE(std::to_string(height) + " " + said.line + (said.emoji ? " and an emoji" : ""));
      std::vector<std::string> shown;
      for (const std::string seat : {"1", "2"}) {
        const ui::Text line(canvas.Find("PlayerChatBox_" + seat));
        const ui::Image emoji(canvas.Find("PlayerEmojiBox_" + seat));
        line.Set(said.line);
        emoji.SetPicture(Picture::Resource("GamePlay/wink"));
        // The scene is kept from case to case, so what the last one showed has to be hidden
        // explicitly.
        said.line.empty() ? line.Hide() : line.Show();
        said.emoji ? emoji.Show() : emoji.Hide();
        if (!said.line.empty()) shown.push_back(line.Name());
        if (said.emoji) shown.push_back(emoji.Name());
      }
      const auto rects = Rects();
      for (const std::string& bubble : shown) {
        // A bubble missing from the screen must fail here, as at() would throw on it below.
        ASSERT_TRUE(rects.contains(bubble)) << bubble;
        const auto [x, y, width, height_seen] = rects.at(bubble);
        EXPECT_TRUE(x >= 0 && x + width <= 540) << bubble;
        for (const char* header : {"ButtonMenu", "WinningAmount", "ButtonInfo"}) {
          EXPECT_FALSE(Overlap(rects.at(bubble), rects.at(header))) << bubble << " over " << header;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tavlora::testing
