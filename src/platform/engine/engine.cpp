/*
 * Drives the game frame by frame, either from a Qt timer and the wall clock in RunUntilQuit, or by
 * a caller's own calls to Frame and ServeEvents. A frame advances the clock before anything reads
 * it and sweeps last, so that what ended on the way keeps its memory until then. The queue of
 * posted actions is static and outlives an Engine, so DestroyScenes empties it.
 */
#include "platform/engine/engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <deque>

#include "platform/engine/input.h"
#include "platform/engine/lifecycle.h"
#include "platform/engine/qt/stage.h"
#include "platform/engine/scenes.h"
#include "platform/engine/scheduler.h"

namespace tavlora {
namespace {

constexpr int kFrameMilliseconds = 16;

std::filesystem::path assets_folder;
std::deque<Action> posted;
bool quitting = false;

}  // namespace

Engine::Engine(Display display, const std::filesystem::path& assets) {
  assets_folder = assets;
  quitting = false;
  Clock::Reset();
  stage_ = std::make_unique<Stage>(display == Display::kOffScreen);
}

Engine::~Engine() { DestroyScenes(); }

void Engine::DestroyScenes() {
  Scenes::Canvas().Destroy();
  Scenes::Lasting().Destroy();
  Scenes::Sheets().Destroy();
  Sweep();
  // After the sweep, so that actions posted by components as they end are dropped too.
  posted.clear();
  Scenes::Reset();
  Input::Reset();
}

std::filesystem::path Engine::AssetsBesideProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

const std::filesystem::path& Engine::Assets() { return assets_folder; }
void Engine::Post(Action action) { posted.push_back(std::move(action)); }
void Engine::Quit() { quitting = true; }
bool Engine::IsQuitting() { return quitting; }

void Engine::RunUntilQuit(Place place) {
  QElapsedTimer wall;
  wall.start();
  // A frame of no length completes the first scene before the window shows it.
  Frame(0);
  stage_->ShowWindow(place == Place::kBeside);

  // Frames run from here and not from the timer's signal, so that no exception crosses Qt.
  QTimer tick;
  bool due = false;
  tick.setTimerType(Qt::PreciseTimer);
  tick.callOnTimeout([&due] { due = true; });
  tick.start(kFrameMilliseconds);
  while (!quitting) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Qt holds back deleteLater objects while no event loop is running, so they are asked for
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The length is the wall time that the clock has not counted yet, so late ticks do not add up
    // to a lag: at 1.050 s on the wall and 1.016 s on the clock, the frame gets 0.034 s.
    if (std::exchange(due, false)) Frame(wall.nsecsElapsed() / 1e9 - Clock::RealNow());
  }
}

void Engine::Frame(double seconds) {
  Clock::Advance(seconds);
  Input::BeginFrame();
  RunPosted();
  Lifecycle::StartNew();
  RunFixedSteps();
  Lifecycle::Update();
  scheduler::ResumeDue();
  Scenes::LoadRequested();
  // What came up in this frame is complete before it is drawn.
  Lifecycle::StartNew();
  Sweep();
}

void Engine::ServeEvents(double patience_seconds) {
  if (patience_seconds > 0) {
    QTimer alarm;
    // Bounds the wait below, which would otherwise last until some other event came.
    alarm.start(std::max(1, static_cast<int>(patience_seconds * 1000)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  } else {
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<std::string> Engine::TakeWarnings() { return stage_->TakeWarnings(); }

void Engine::RunPosted() {
  // The count is taken first, so an action posted by one of these waits for the next frame.
  for (std::size_t left = posted.size(); left > 0; --left) {
    const Action action = std::move(posted.front());
    posted.pop_front();
    action();
  }
}

void Engine::RunFixedSteps() {
  unstepped_seconds_ += Clock::Delta();
  // The remainder carries over: 0.05 s runs two steps and leaves 0.01 s for the next frame.
  for (; unstepped_seconds_ >= Clock::kFixedStep; unstepped_seconds_ -= Clock::kFixedStep) {
    Lifecycle::FixedUpdate();
  }
}

void Engine::Sweep() {
  scheduler::Sweep();
  Lifecycle::Sweep();
  stage_->DeleteDestroyed();
}

}  // namespace tavlora
