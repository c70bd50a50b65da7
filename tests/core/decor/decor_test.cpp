/*
 * Tests the decorations that Decorate attaches to an object by its tag: pacing, bouncing, turning,
 * scrolling and tinting. Each test shows one small object, lets time pass and reads its transform
 * or tint. Hiding and showing an object in the middle of an animation has to start it cleanly
 * again.
 */
#include <set>

#include "core/decor/decorate.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

class DecorTest : public testing::EngineTest {
 protected:
  Object ShowDecoration(const std::string& tag, const std::string& more = "") {
    return Show("Decoration { objectName: 'It'; x: 260; y: 100; width: 20; height: 20; tag: '" +
                    tag + "'\n" + more + "}",
                Decorate)
        .Find("It");
  }

  // Counts the tints seen besides the initial red of 1, which is in the set from the start: a tint
  // that stays there gives 0, a single change gives 1.
  std::size_t TintsInASecond(const std::string& settings) {
    const Object it = ShowDecoration("RGBColor", "property color tint: 'red'\n" + settings);
    std::set<double> reds{1};
    for (int frame = 0; frame < 60; ++frame) {
      Frame();
      reds.insert(it.Get<Color>("tint").r);
    }
    return reds.size() - 1;
  }
};

TEST_F(DecorTest, PacersWalkTurnAndWalkBackOnOppositeSides) {
  for (const auto& [tag, side] :
       {std::pair{"MenuBtnanimation", 115}, {"MenuBtnAnimation2", -115}}) {
    const Object it = ShowDecoration(tag);
    // A cycle lasts 2.5 + 3 + 0.5 = 6 s, and the second has to match the first.
    for (int cycle = 0; cycle < 2; ++cycle) {
      Pass(2.5);
      EXPECT_EQ(it.LocalPosition().x, side);
      EXPECT_EQ(it.EulerAngles().y, 180);
      Pass(3);
      EXPECT_EQ(it.LocalPosition().x, -side);
      EXPECT_EQ(it.EulerAngles().y, 0);
      Pass(0.5);
    }
  }
}

TEST_F(DecorTest, ShowingAPacerAgainLeavesOneCycleRunning) {
  const Object it = ShowDecoration("MenuBtnanimation");
  Pass(2);
  it.Hide();
  it.Show();
  // The new cycle is at its first side after 2.5 s, while one left over from before the hiding
  // would be 4.5 s in.
  Pass(2.5);
  EXPECT_EQ(it.LocalPosition().x, 115);
}

TEST_F(DecorTest, ABounceThatIsCutShortStillEndsAtNaturalSize) {
  const Object it = ShowDecoration("ButtonsAniamtion");
  Pass(0.15);
  // Makes sure that the bounce is cut while the object is enlarged. A restart that took this size
  // for the natural one would end too large.
  EXPECT_GT(it.Scale(), 1.05);
  it.Hide();
  it.Show();
  Pass(1.1);
  EXPECT_DOUBLE_EQ(it.Scale(), 1);
}

TEST_F(DecorTest, TurnsAndScrollKeepTheirPace) {
  const Object coin = ShowDecoration("Rotate");
  Pass(1);
  // About 100 degrees a second round y; the rays below turn the other way round z at half that
  // pace.
  EXPECT_NEAR(coin.EulerAngles().y, 100, 2);

  const Object rays = ShowDecoration("RotateBg");
  Pass(1);
  EXPECT_NEAR(rays.EulerAngles().z, -50, 1);

  const Object scrap = ShowDecoration("AnimationScroll");
  Pass(10.1);
  EXPECT_EQ(scrap.Position(), (Vec3{270, 0, -50}));
}

TEST_F(DecorTest, ATintIsFixedRandomOnceOrBlinking) {
  EXPECT_EQ(TintsInASecond("property bool random; property bool blink"), 0);
  // With both set, random wins: one new tint and no blinking.
  EXPECT_EQ(TintsInASecond("property bool random: true; property bool blink: true"), 1);
  EXPECT_GT(TintsInASecond("property bool random; property bool blink: true"), 20);
}

}  // namespace
}  // namespace tavlora
