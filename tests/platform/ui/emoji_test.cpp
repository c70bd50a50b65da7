#include "platform/device/files.h"
#include "platform/engine/screen.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

struct Emoji : testing::EngineTest {
  std::string ShotOf(const std::string& text, const std::string& colour) {
    Show(R"(Label { width: 200; height: 80; size: 40; text: ")" + text + R"("; color: ")" + colour +
         R"(" })");
    EXPECT_TRUE(Screen::Capture(folder.path() / "shot.png"));
    return *ReadFile(folder.path() / "shot.png");
  }
};

// A glyph drawn in the text's colour is an outline; a coloured one stays as it is drawn.
TEST_F(Emoji, KeepsItsOwnColoursWhateverTheTextsColour) {
  EXPECT_TRUE(ShotOf("A", "black") != ShotOf("A", "white"));
  for (const char* emoji : {"😀", "😂", "❤️", "👍", "🎲", "☺"}) {
    EXPECT_TRUE(ShotOf(emoji, "black") == ShotOf(emoji, "white")) << emoji;
    EXPECT_TRUE(ShotOf(emoji, "black") != ShotOf("", "black")) << emoji;
  }
}

}  // namespace
}  // namespace tavlora
