/*
 * Checks Later, an item that stands in for content until that is needed. Showing it, finding an
 * object by a path through it or asking for its component makes the content, while finding the
 * item itself or hiding it does not. What was handed to WhenMade runs at the making, and the tests
 * count its runs through Counted.
 */
#include <gmock/gmock.h>

#include "platform/engine/component.h"
#include "platform/engine/made.h"
#include "platform/engine/screen.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

using Later = testing::EngineTest;

// The outer items have z 1 and 3 and the content has z 2, so its place between them shows that its
// own z counts. The content starts invisible, so making it and showing it can be told apart.
constexpr char kPopup[] = R"(
  Item { objectName: "Below"; z: 1 }
  Later { objectName: "Popup"; Item { z: 2; visible: false; Item { objectName: "Inside" } } }
  Item { objectName: "Above"; z: 3 })";

class Counted : public Component {
 public:
  Counted(Object object, int& woken) : Component(std::move(object)) { ++woken; }
};

TEST_F(Later, MakesWhatItStandsForWhenFirstShownAndKeepsIt) {
  int woken = 0;
  const Object canvas = Show(kPopup, [&woken](const Object& canvas) {
    canvas.Find("Popup").WhenMade([&woken](const Object& popup) { popup.Add<Counted>(woken); });
  });
  const Object popup = canvas.Find("Popup");
  popup.Hide();
  EXPECT_FALSE(popup.IsActive());
  // A search by bare name does not make the content, unlike the path used further down.
  EXPECT_FALSE(canvas.TryFind("Inside"));
  EXPECT_EQ(woken, 0);

  popup.Show();
  const Object inside = canvas.Find("Popup/Inside");
  EXPECT_EQ(woken, 1);
  // The content's unnamed root and the item that stood for it act as one object, Popup.
  EXPECT_EQ(inside.Parent(), popup);
  EXPECT_EQ(popup.Parent(), canvas);
  EXPECT_TRUE(popup.GetComponent<Counted>());
  // Stacked among its neighbours as what it made would be.
  EXPECT_EQ(Screen::Topmost("Inside").Name(), "Inside");
  std::vector<std::string> order;
  for (const Screen::Sighting& sighting : Screen::Survey()) order.push_back(sighting.name);
  EXPECT_THAT(order, ::testing::ElementsAre("Canvas", "Below", "Popup", "Inside", "Above"));

  popup.Hide();
  popup.Show();
  EXPECT_TRUE(inside.IsActive());
  EXPECT_EQ(woken, 1);
}

TEST_F(Later, WhatItMakesWhileTheSceneLoadsWakesWithTheScene) {
  int woken = 0;
  Show(kPopup, [&woken](const Object& canvas) {
    canvas.Find("Popup").WhenMade([&woken](const Object& popup) { popup.Add<Counted>(woken); });
    // The path leads through Popup, so the content is made here, during loading, without being
    // shown.
    canvas.Find("Popup/Inside").Add<Component>();
  });
  EXPECT_EQ(woken, 1);
  EXPECT_FALSE(Scenes::Find("Popup").IsActive());
}

TEST_F(Later, AskingForTheComponentThatComesWithItMakesIt) {
  int woken = 0;
  const Object canvas = Show(kPopup, [&woken](const Object& canvas) {
    canvas.Find("Popup").WhenMade([&woken](const Object& popup) { popup.Add<Counted>(woken); });
  });
  const Object popup = canvas.Find("Popup");
  // Counted is added in WhenMade, so it can be found here only if the question itself makes the
  // content.
  EXPECT_TRUE(popup.GetComponent<Counted>());
  EXPECT_EQ(woken, 1);
  EXPECT_TRUE(canvas.TryFind("Popup/Inside"));
  // Made, not shown.
  EXPECT_FALSE(popup.IsActive());
}

TEST_F(Later, AMissingObjectInWhatItMakesIsNamedWhenItIsMade) {
  struct Needy : Component {
    using Component::Component;
    // Looked up as Needy is constructed, so a missing button throws at that moment.
    ui::Button ButtonPlay = Find("ButtonPlay");
  };
  // Loading passes without an error, and needy is gone by its end, yet Needy is still constructed
  // when the popup is shown.
  const Object canvas =
      Show(kPopup, [](const Object& canvas) { const Made<Needy> needy(canvas.Find("Popup")); });
  EXPECT_THAT([&] { canvas.Find("Popup").Show(); },
              ::testing::ThrowsMessage<SceneError>(::testing::HasSubstr("\"ButtonPlay\"")));
}

}  // namespace
}  // namespace tavlora
