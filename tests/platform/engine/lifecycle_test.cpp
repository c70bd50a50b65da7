/*
 * Takes scenes through loading, frames and destruction, and checks which calls their components
 * hear and what is left of them. Show builds a scene from markup and can run a setup function on
 * its canvas; Frame and Pass then move time on. The helper components report into variables of the
 * test, so the record outlives them. A Ref turns false once its component is gone, which is how a
 * destruction is seen.
 */
#include <gmock/gmock.h>

#include "platform/engine/component.h"
#include "platform/engine/screen.h"
#include "platform/engine/tween.h"
#include "platform/ui/widgets.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

using Lifecycle = testing::EngineTest;

// Adds each lifecycle call to a string that the test owns, so that the order across several
// objects can be compared as one text. Fixed steps are only counted.
class Diarist : public Component {
 public:
  Diarist(Object object, std::string& diary) : Component(std::move(object)), diary_(diary) {}
  int fixed_steps = 0;

 private:
  void Awake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("frame"); }
  void FixedUpdate() override { ++fixed_steps; }
  void OnDisable() override { Note("disable"); }
  void Note(const std::string& step) { diary_ += object().Name() + "." + step + " "; }

  std::string& diary_;
};

TEST_F(Lifecycle, AllWakeWithTheSceneAndTheRestFollowsWhatIsShown) {
  std::string diary;
  const Object canvas = Show(R"(Item { objectName: "A" } Item { objectName: "Lid"; visible: false
                                              Item { objectName: "B" } })",
                             [&diary](const Object& canvas) {
                               canvas.Find("A").Add<Diarist>(diary);
                               canvas.Find("Lid/B").Add<Diarist>(diary);
                             });
  // B has a hidden parent, so it wakes with the scene but is neither enabled nor started. The
  // exchange empties the diary for the next phase.
  EXPECT_EQ(std::exchange(diary, ""), "A.wake B.wake A.enable A.start ");

  canvas.Find("Lid").Show();
  canvas.Find("A").GetComponent<Diarist>()->SetEnabled(false);
  Frame();
  // Showing the parent enables B at once, but its start waits for the frame. A is disabled by then
  // and gets no frame.
  EXPECT_EQ(std::exchange(diary, ""), "B.enable A.disable B.start B.frame ");

  const Ref<Diarist> b = canvas.Find("B").GetComponent<Diarist>();
  Pass(1);
  // B has lived through one frame and one second, for which 50 to 52 steps are accepted.
  EXPECT_NEAR(b->fixed_steps, 51, 1);
  diary.clear();
  canvas.Find("Lid").Destroy();
  EXPECT_EQ(diary, "B.disable ");
  EXPECT_FALSE(b);
  EXPECT_FALSE(canvas.TryFind("B"));
}

TEST_F(Lifecycle, OnlyTheLastingLayerSurvivesALoad) {
  const Ref<Component> passing = &Show("").Add<Component>();
  const Ref<Component> lasting = &Scenes::Lasting().Instantiate("Holder").Add<Component>();
  const Object old_canvas = Scenes::Canvas();
  Show("");
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
  EXPECT_FALSE(old_canvas.IsActive());
}

TEST_F(Lifecycle, AMissingOrMistakenObjectIsNamedWhenTheSceneLoads) {
  struct Needy : Component {
    using Component::Component;
    // The lookup runs during construction, so its failure leaves through Add and then Show.
    ui::Button ButtonPlay = Find("ButtonPlay");
  };
  // The object is first missing, then present as a plain Item that is no button.
  for (const char* items : {"", R"(Item { objectName: "ButtonPlay" })"}) {
    EXPECT_THAT([&] { Show(items, [](const Object& canvas) { canvas.Add<Needy>(); }); },
                ::testing::ThrowsMessage<SceneError>(::testing::HasSubstr("\"ButtonPlay\"")));
  }
}

// Does something drastic from within its own code, and then goes on using itself.
class Daredevil : public Component {
 public:
  Daredevil(Object object, Action deed, int& deeds)
      : Component(std::move(object)), deed_(std::move(deed)), deeds_(deeds) {}

  // The deed may destroy this component, yet the next lines use its members, so it has to stay in
  // memory until the call returns.
  void Dare() {
    deed_();
    ++deeds_;
    Button.SetLabel("still here");
  }
  Routine DareEveryFrame() {
    for (;;) co_await DareOnce();
  }

  ui::Button Button = Find("Button");

 private:
  Routine DareOnce() {
    co_await NextFrame();
    Dare();
  }

  Action deed_;
  int& deeds_;
};

TEST_F(Lifecycle, AComponentMayEndItselfFromARoutineATweenOrACallback) {
  const std::function<void(Daredevil&)> places[] = {
      [](Daredevil& it) { it.Run(it.DareEveryFrame()); },
      [](Daredevil& it) { it.Every(0, 0, [&it] { it.Dare(); }); },
      [](Daredevil& it) {
        // A step with t at 0 is passed over, so the deed waits until the tween has moved.
        it.Run(tween::Over(1, [&it](double t) { t > 0 ? it.Dare() : void(); }));
      },
      [](Daredevil& it) {
        it.Button.OnClick(it, [&it] { it.Dare(); });
        Screen::Tap(it.Button);
      },
  };
  const Action deeds[] = {[] { Scenes::Find("Stunt").Destroy(); },
                          [] { Scenes::Canvas().Destroy(); },
                          [] { Scenes::Load(Scenes::Current()); }};
  for (const auto& place : places) {
    for (const Action& deed : deeds) {
      int done = 0;
      const Object canvas =
          Show(R"(Item { objectName: "Stunt"; SlabButton { objectName: "Button" } })");
      const Ref<Daredevil> daredevil = &canvas.Find("Stunt").Add<Daredevil>(deed, done);
      place(*daredevil);
      Pass(0.1);
      // One means that Dare ran on past the deed, and that no later frame or tween step called it
      // again.
      EXPECT_EQ(done, 1);
      EXPECT_FALSE(daredevil);
    }
  }
}

TEST_F(Lifecycle, RepliesAndSignalsForADestroyedComponentAreDropped) {
  const Component& component = Show("").Add<Component>();
  int heard = 0;
  const auto reply = component.Guard([&heard](int amount) { heard += amount; });
  Signal<int> signal;
  signal.Connect(component, [&heard](int amount) { heard += amount; });
  // The amounts are powers of two, so the sum tells which calls got through: 1 + 2 before the
  // scene is replaced, and neither 4 nor 8 after it.
  reply(1);
  signal.Emit(2);
  Show("");
  reply(4);
  signal.Emit(8);
  EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace tavlora
