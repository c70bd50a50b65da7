/*
 * Runs routines, timed calls and tweens on a simulated clock and checks the frame or value at
 * which each one ends. Work is started through the fixture's scope, and Pass then moves time on at
 * 60 frames a second.
 */
#include "platform/engine/routine.h"

#include "platform/engine/clock.h"
#include "platform/engine/tween.h"
#include "support/engine_test.h"

namespace tavlora {
namespace {

struct Routines : testing::EngineTest {
  // Counts finished waits, not started ones. The loop has no end of its own, and count must
  // outlive the routine.
  Routine Count(Wait (*wait)(double), double seconds, int& count) {
    for (;; ++count) co_await wait(seconds);
  }

  Scope scope;
};

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndResumeInTheFrameThatIsDue) {
  std::vector<std::uint64_t> frames;
  // The captures live in the lambda and not in the coroutine, so both lambdas must outlive the
  // routines made from them.
  const auto inner = [&frames]() -> Routine {
    frames.push_back(Clock::Frame());
    co_await Seconds(1.5);
  };
  const auto outer = [&]() -> Routine {
    co_await inner();
    co_await inner();
    co_await NextFrame();
    frames.push_back(Clock::Frame());
  };
  const RoutineHandle handle = scope.Run(outer());
  EXPECT_TRUE(handle.IsRunning());
  Pass(4);
  // The first wait takes 1.5 * 60 = 90 frames. The second starts in that same frame and ends at
  // 180, and NextFrame adds one.
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{0, 90, 181}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, TheTimeScaleHoldsGameTimeOnly) {
  int game = 0;
  int real = 0;
  scope.Run(Count(Seconds, 1, game));
  scope.Run(Count(RealSeconds, 1, real));
  Clock::SetTimeScale(0);
  Pass(2);
  Clock::SetTimeScale(0.5);
  Pass(2);
  // Game time stands still for two seconds and then runs at half speed for two, which makes one
  // second; real time makes four.
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 4);
}

TEST_F(Routines, TimedCallsKeepTheirPaceUntilStopped) {
  int once = 0;
  int often = 0;
  scope.After(1, [&once] { once += 1; });
  scope.After(1, [&once] { once += 10; }).Stop();
  scope.Every(0.51, 0.51, [&often] { ++often; });
  Pass(51);
  scope.StopRoutines();
  Pass(2);
  EXPECT_EQ(once, 1);
  // 51 / 0.51 = 100. An interval is 30.6 frames, so rounding each one up to 31 would lose calls
  // over the 3060 frames.
  EXPECT_EQ(often, 100);
}

TEST_F(Routines, AFailureReachesTheFrameLoop) {
  scope.After(0, [] { throw std::runtime_error("boom"); });
  EXPECT_THROW(Frame(), std::runtime_error);
  // The failed call is not repeated in the next frame.
  EXPECT_NO_THROW(Frame());
}

TEST_F(Routines, TweensEndExactlyAndTurnTheShortWay) {
  const Object item = Show(R"(Item { objectName: "It"; width: 10; height: 10 })").Find("It");
  item.SetEulerAngles({.z = 350});
  scope.Run(tween::MoveTo(item, {100, 2, 300}, 1));
  scope.Run(tween::RotateTo(item, {.z = 10}, 1));
  scope.Run(tween::PunchScale(item, 0.1, 1, 3, 1));
  Pass(0.2);
  // The short way from 350 to 10 passes through 0 and covers 20 degrees, not 340.
  EXPECT_LT(std::abs(item.EulerAngles().z), 10);
  EXPECT_GT(item.Scale(), 1.05);
  Pass(0.8);
  // The tweens are due exactly now, and the comparisons allow no rounding error in the end values.
  EXPECT_EQ(item.Position(), (Vec3{100, 2, 300}));
  EXPECT_EQ(item.LocalPosition(), (Vec3{-170, 2, -180}));
  EXPECT_EQ(item.EulerAngles().z, 10);
  EXPECT_EQ(item.Scale(), 1);
}

}  // namespace
}  // namespace tavlora
