#include "platform/device/files.h"
#include "platform/engine/object.h"
#include "platform/engine/screen.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

struct Boxes : testing::EngineTest {
  // Of the second drawing since the last change, which a box makes from the pixels it kept.
  std::string Shot() {
    Frame();
    Screen::Draw();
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

}  // namespace
}  // namespace tavlora
