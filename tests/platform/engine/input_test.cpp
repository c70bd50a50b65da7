/*
 * Checks what a tap or the back key reaches when colliders, buttons, dialogs and open sheets
 * compete for it. Screen puts in the tap or key press, the next Frame handles it, and the tests
 * then read Input or count the clicks. Two taps without a Frame between them therefore fall into
 * the same frame.
 */
#include "platform/engine/input.h"

#include <map>
#include <vector>

#include "platform/engine/screen.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

struct Finger : testing::EngineTest {
  // The ray is cast in the very frame that handles the tap, and an empty name means that it hit
  // nothing.
  std::string HitBy(const std::string& name) {
    Screen::Tap(Scenes::Find(name));
    Frame();
    return Input::RayCast().Name();
  }

  Scope scope;
};

TEST_F(Finger, TheNearestColliderInReachIsHitForOneFrameUnlessAPopupCoversIt) {
  const Object canvas = Show(R"(
      Item { objectName: "Left"; x: 100; y: 100; property string tag: "Pin" }
      Item { objectName: "Right"; x: 120; y: 100; property string tag: "Pin" }
      Item { objectName: "Between"; x: 113; y: 100 }
      Item { objectName: "Far"; x: 160; y: 100 }
      Popup { objectName: "Cover"; visible: false })");
  // Between and Far have no such tag and get no collider, so they merely mark places to tap.
  for (const Object& pin : canvas.FindTagged("Pin")) pin.SetCollider(true);

  // Between lies 7 from Right and 13 from Left, so Right wins, and Left is hit once Right has no
  // collider. Far, 40 from Right, is out of reach.
  EXPECT_EQ(HitBy("Between"), "Right");
  Frame();
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_EQ(HitBy("Far"), "");
  canvas.Find("Right").SetCollider(false);
  EXPECT_EQ(HitBy("Between"), "Left");
  canvas.Find("Cover").Show();
  EXPECT_EQ(HitBy("Left"), "");
}

TEST_F(Finger, ASecondTapInTheSameFrameMissesAButtonThatTheFirstOneHid) {
  const ui::Button button = Show(R"(SlabButton { objectName: "Pay" })").Find("Pay");
  int payments = 0;
  button.OnClick(scope, [&] {
    ++payments;
    button.Hide();
  });
  Screen::Tap(button);
  Screen::Tap(button);
  Frame();
  EXPECT_EQ(payments, 1);
}

// In a tall window a band above the layout holds a button too.
TEST_F(Finger, AShownDialogTakesEveryTapOutsideItWhateverIsDrawnAboveIt) {
  Screen::Resize(540, 1260);
  const Object canvas = Show(R"(
      Item {
          Popup { objectName: "Question"; SlabButton { objectName: "Inside" } }
      }
      SlabButton { objectName: "Above"; y: 880 }
      SlabButton { objectName: "Band"; y: -100 })");
  // This one belongs to the lasting scene, not to the canvas that holds the dialog.
  const Object lasting =
      Scenes::Lasting().Instantiate(Template("Lasting", R"(SlabButton { objectName: "Lasting" })"));
  const std::vector<ui::Button> buttons{canvas.Find("Inside"), canvas.Find("Above"),
                                        canvas.Find("Band"), lasting};
  std::map<std::string, int> taps;
  for (const ui::Button& button : buttons) {
    button.OnClick(scope, [&taps, name = button.Name()] { ++taps[name]; });
  }
  const auto tap_all = [&] {
    for (const ui::Button& button : buttons) {
      Screen::Tap(button);
      Frame();
    }
  };
  tap_all();
  // Counting a tap makes its entry, so a button missing from the map was never clicked.
  EXPECT_EQ(taps, (std::map<std::string, int>{{"Inside", 1}}));
  canvas.Find("Question").Hide();
  tap_all();
  // Inside keeps its 1 from the first round, as it is now hidden along with its dialog.
  EXPECT_EQ(taps,
            (std::map<std::string, int>{{"Above", 1}, {"Band", 1}, {"Inside", 1}, {"Lasting", 1}}));
  Screen::Resize(540, 960);
}

TEST_F(Finger, TheBackKeyClosesAnOpenSheetAndOtherwiseCountsForOneFrame) {
  const ui::Dropdown bets = Show(R"(Dropdown { objectName: "Bets" })").Find("Bets");
  bets.SetOptions({"100", "200"});
  Screen::Tap(bets);
  ASSERT_TRUE(Screen::Topmost("Option_1"));

  Screen::PressBack();
  Frame();
  EXPECT_FALSE(Screen::Topmost("Option_1"));
  // The sheet has used up this press, so the game must not act on it too.
  EXPECT_FALSE(Input::BackPressed());

  Screen::PressBack();
  Frame();
  EXPECT_TRUE(Input::BackPressed());
  Frame();
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace tavlora
