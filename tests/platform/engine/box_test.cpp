#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "platform/device/files.h"
#include "platform/engine/object.h"
#include "platform/engine/screen.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

// The largest difference in any channel of any pixel of two PNG files.
int Difference(const std::string& a, const std::string& b) {
  const QImage one =
      QImage::fromData(QByteArray::fromStdString(a)).convertToFormat(QImage::Format_RGB32);
  const QImage other =
      QImage::fromData(QByteArray::fromStdString(b)).convertToFormat(QImage::Format_RGB32);
  int worst = one.size() == other.size() ? 0 : 255;
  for (int y = 0; y < one.height() && worst < 255; ++y) {
    for (int x = 0; x < one.width(); ++x) {
      const QRgb p = one.pixel(x, y), q = other.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return worst;
}

struct Boxes : testing::EngineTest {
  // Of the second drawing since the last change, which a box makes from the pixels it kept.
  std::string Shot() {
    Frame();
    Screen::Draw();
    return Drawn();
  }

  std::string Drawn() {
    EXPECT_TRUE(Screen::Capture(folder.path() / "shot.png"));
    // Compared whole, and never printed.
    return *ReadFile(folder.path() / "shot.png");
  }

  // A box with these properties in place of its usual ones.
  Object ShowBox(const std::map<std::string, std::string>& changed = {}) {
    std::map<std::string, std::string> look{
        {"x", "10"},      {"y", "10"},        {"width", "60"},      {"height", "40"},
        {"radius", "12"}, {"color", "'red'"}, {"borderWidth", "2"}, {"borderColor", "'white'"}};
    for (const auto& [property, value] : changed) look[property] = value;
    std::string qml = R"(Box { objectName: "It")";
    for (const auto& [property, value] : look) qml += "; " + property + ": " + value;
    return Show(qml + " }").Find("It");
  }
};

// A box keeps its pixels from frame to frame, so that each change must draw them anew.
TEST_F(Boxes, AChangedBoxLooksLikeANewOneWithThatLook) {
  struct Change {
    const char* property;
    Object::Value value;
    std::string qml;
  };
  const Color blue{0, 0, 1};
  for (const Change& change :
       {Change{"color", blue, "'blue'"}, Change{"borderColor", blue, "'blue'"},
        Change{"radius", 4.0, "4"}, Change{"borderWidth", 5.0, "5"}, Change{"width", 70.0, "70"},
        Change{"x", 10.5, "10.5"}, Change{"y", 30.25, "30.25"}, Change{"scale", 1.5, "1.5"},
        Change{"rotation", 30.0, "30"}}) {
    const Object box = ShowBox();
    const std::string before = Shot();
    box.Set(change.property, change.value);
    const std::string changed = Shot();
    EXPECT_TRUE(changed != before) << change.property;
    ShowBox({{change.property, change.qml}});
    EXPECT_TRUE(changed == Shot()) << change.property;
  }
}

// It keeps only its corners and fills the rest, wherever it falls on the pixels. A box is drawn
// afresh in the frame in which it changes to a look that no box has drawn lately, so these looks
// are found nowhere else in the tests.
TEST_F(Boxes, KeptPixelsLookLikeTheBoxDrawnAfresh) {
  using Change = std::pair<const char*, Object::Value>;
  for (const auto& [property, value] :
       {Change{"borderWidth", 0.0}, Change{"x", 10.625}, Change{"y", 30.375},
        Change{"scale", 1.375}, Change{"color", Color{1, 0, 0, 0.5}},
        Change{"borderColor", Color{0, 1, 0, 0.5}}, Change{"borderWidth", 11.0},
        // Pills, which keep their rounded ends whole.
        Change{"radius", 20.0}, Change{"width", 22.0}}) {
    const Object box = ShowBox();
    Shot();
    box.Set(property, value);
    const std::string afresh = Drawn();
    // Filled and curved edges may round a shade apart.
    EXPECT_LE(Difference(Shot(), afresh), 1) << property;
  }
}

// Boxes of one look share its pieces, and a change to one leaves the others as they were.
TEST_F(Boxes, BoxesOfOneLookDrawAlikeAndChangeApart) {
  const auto two = R"(
      Box { objectName: "One"; x: 10; y: 10; width: 60; height: 40; radius: 12; color: 'red' }
      Box { objectName: "Two"; x: 10; y: 60; width: 60; height: 40; radius: 12; color: 'red' })";
  const Object scene = Show(two);
  const std::string both = Shot();
  scene.Find("Two").Set("color", Color{0, 0, 1});
  const std::string changed = Shot();
  EXPECT_TRUE(changed != both);
  scene.Find("Two").Set("color", Color{1, 0, 0});
  EXPECT_TRUE(Shot() == both);
}

}  // namespace
}  // namespace tavlora
