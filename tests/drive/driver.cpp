/*
 * Runs the game off screen and carries out one text command at a time. Execute passes the line to
 * Dispatch, which picks a method by the first word and hands it the rest; the JSON it returns gets
 * an "ok", while a Refusal becomes an error answer. Commands that touch the game end by running
 * frames, so their effect is under way when the answer is given. Objects are found by name among
 * those visible on the screen.
 */
#include "drive/driver.h"

#include <cmath>
#include <map>
#include <set>

#include "core/constants.h"
#include "core/utility.h"
#include "drive/answers.h"
#include "drive/arguments.h"
#include "drive/board_answer.h"
#include "drive/network_pace.h"
#include "platform/engine/random.h"
#include "platform/engine/scenes.h"
#include "platform/engine/screen.h"
#include "platform/json/json.h"
#include "platform/ui/widgets.h"

namespace tavlora::drive {
namespace {

// Also the mark by which WithOk knows an answer without members, where a comma would break the
// JSON.
constexpr char kNothing[] = "{}";
constexpr int kLongestWait = 7 * 24 * 3600;
// Polling the sockets costs more than a frame does.
constexpr int kFramesPerPoll = 30;
// An animation that the last command began starts through a short chain of posted events.
constexpr int kFirstFramesPolled = 2;
// When full, the list drops its oldest entry, so a long run cannot grow it without end.
constexpr std::size_t kDeviceUsesKept = 500;

Object Visible(std::string_view path) {
  Object object = Screen::Topmost(path);
  if (!object) throw Refusal("no visible object is named " + Quoted(path));
  return object;
}

// Turning the object into a Widget throws SceneError when it is of another kind, and the handler
// around the whole body makes that a refusal. The refusals thrown inside pass through it
// unchanged.
template <class Widget>
Widget Usable(std::string_view path) try {
  const Widget widget = Visible(path);
  if (!widget.IsInteractable()) throw Refusal(Quoted(path) + " cannot be used now");
  return widget;
} catch (const SceneError&) {
  throw Refusal(Quoted(path) + " is another kind of object");
}

// The answer must be a JSON object: {"used":[]} loses its first brace and becomes
// {"ok":true,"used":[]}.
std::string WithOk(const std::string& answer) {
  return answer == kNothing ? R"({"ok":true})" : R"({"ok":true,)" + answer.substr(1);
}

}  // namespace

Driver::Driver(const Options& options) : game_(options, Engine::Display::kOffScreen) {
  // Connected before the first frame, so that device use in that frame is recorded as well.
  Device::Used.Connect(scope_, [this](std::string_view what, std::string_view detail) {
    if (device_use_.size() == kDeviceUsesKept) device_use_.pop_front();
    device_use_.push_back(std::string(what) + (detail.empty() ? "" : " ") + std::string(detail));
  });
  engine().Frame(0);
  AwaitAnswers(engine());
}

std::string Driver::Execute(std::string_view line) try {
  const std::string answer = Dispatch(line);
  // A complaint turns even a completed command into a refusal, though what the command did stays
  // done. Only the first is quoted.
  const std::vector<std::string> warnings = engine().TakeWarnings();
  if (!warnings.empty()) throw Refusal("a scene file complains: " + warnings.front());
  return WithOk(answer);
} catch (const Refusal& refusal) {
  return json::Write(Outcome{false, refusal.what()});
}

std::string Driver::Dispatch(std::string_view line) {
  static const std::map<std::string_view, std::string (Driver::*)(std::string_view)> kCommands{
      {"wait", &Driver::Wait},         //
      {"tap", &Driver::Tap},           //
      {"type", &Driver::Type},         //
      {"choose", &Driver::Choose},     //
      {"back", &Driver::Back},         //
      {"focus", &Driver::Focus},       //
      {"network", &Driver::Network},   //
      {"dice", &Driver::Dice},         //
      {"screen", &Driver::Survey},     //
      {"look", &Driver::Look},         //
      {"board", &Driver::Board},       //
      {"shot", &Driver::Shot},         //
      {"size", &Driver::Size},         //
      {"device", &Driver::DeviceUse},  //
      {"stored", &Driver::Stored},     //
      {"launch", &Driver::Launch},     //
  };
  // These first catch up with the server, so they act on its latest news. A new command that runs
  // frames belongs in this set as well as in the table.
  static const std::set<std::string_view> kRunFrames{"wait", "tap",   "type",   "choose",
                                                     "back", "focus", "network"};
  const std::string_view name = TakeWord(line);
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw Refusal("there is no command " + Quoted(name));
  if (kRunFrames.contains(name)) CatchUpWithServer(engine());
  return (this->*command->second)(line);
}

// Serves posted events and then runs the frame; BareFrame leaves the events out to save time in
// long waits.
void Driver::Frame() {
  engine().ServeEvents();
  BareFrame();
}

void Driver::BareFrame() {
  engine().Frame(kFrameSeconds);
  AwaitAnswers(engine());
}

std::string Driver::Wait(std::string_view arguments) {
  const double seconds = NumberBetween<double>(arguments, 0, kLongestWait);
  // Rounds up to whole frames. The small subtraction absorbs floating point error: a quotient of
  // 3.0000000001 gives 3 frames, not 4, and 0 seconds give none.
  const auto frames = static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-6));
  for (long frame = 0; frame < frames && !Engine::IsQuitting(); ++frame) {
    // A wait of 60 frames polls in frames 0, 1, 29 and 59, counted from 0. The last term keeps
    // events flowing for as long as the wait goes on.
    const bool polls = frame < kFirstFramesPolled || (frame + 1) % kFramesPerPoll == 0;
    polls ? Frame() : BareFrame();
  }
  return kNothing;
}

std::string Driver::Tap(std::string_view arguments) {
  Screen::Tap(Visible(arguments));
  Frame();
  return kNothing;
}

// Only the first blank separates; the text keeps its other blanks, and with no text the field is
// emptied.
std::string Driver::Type(std::string_view arguments) {
  const auto field = Usable<ui::InputField>(TakeWord(arguments));
  field.SetText(std::string(arguments));
  Frame();
  return kNothing;
}

std::string Driver::Choose(std::string_view arguments) {
  const std::string_view name = TakeWord(arguments);
  // With no options the range is 0 to -1, so any number is refused.
  const int options = static_cast<int>(Usable<ui::Dropdown>(name).Options().size());
  const std::string option =
      "Option_" + std::to_string(NumberBetween<int>(arguments, 0, options - 1));
  // The first tap should open the list, whose rows are named Option_0 and so on. If the row is not
  // visible then, the tap did not open it.
  Tap(name);
  if (!Screen::Topmost(option)) throw Refusal(Quoted(name) + " is covered");
  return Tap(option);
}

std::string Driver::Back(std::string_view) {
  Screen::PressBack();
  Frame();
  return kNothing;
}

std::string Driver::Focus(std::string_view arguments) {
  // Posted rather than emitted here, so listeners hear it from the event loop; the Frame below
  // serves it within this command.
  Engine::Post([in_front = OnOrOff(arguments)] { Engine::FocusChanged.Emit(in_front); });
  Frame();
  return kNothing;
}

std::string Driver::Network(std::string_view arguments) {
  net::Network::Present().Switch(OnOrOff(arguments));
  Frame();
  return kNothing;
}

std::string Driver::Dice(std::string_view arguments) {
  std::vector<int> numbers;
  while (!arguments.empty()) numbers.push_back(NumberBetween<int>(TakeWord(arguments), 1, 6));
  // Handed over only after all words have passed, so a bad number leaves the earlier dice in
  // place.
  Random::SetNextDice(numbers);
  return kNothing;
}

std::string Driver::Survey(std::string_view) {
  ScreenAnswer answer{Scenes::Current()};
  for (auto& [name, text, rect, button] : Screen::Survey()) {
    answer.objects.push_back({std::move(name), std::move(text), rect, button});
  }
  return json::Write(answer);
}

std::string Driver::Look(std::string_view arguments) {
  // Unlike Visible, a name that is not on screen is no refusal here but an answer with visible
  // false.
  const Object object = arguments.empty() ? Object() : Screen::Topmost(arguments);
  return json::Write(LookAnswer{Scenes::Current(), bool(object), Screen::TextOf(object)});
}

std::string Driver::Board(std::string_view) { return json::Write(ReadBoard()); }

std::string Driver::Shot(std::string_view arguments) {
  if (!Screen::Capture(arguments)) throw Refusal("cannot write " + Quoted(arguments));
  return kNothing;
}

// As a phone of another shape would be.
std::string Driver::Size(std::string_view arguments) {
  constexpr int kSmallest = 200;
  constexpr int kLargest = 4000;
  const int width = NumberBetween<int>(TakeWord(arguments), kSmallest, kLargest);
  // Both numbers are checked before the call, so a bad height leaves the old size.
  Screen::Resize(width, NumberBetween<int>(arguments, kSmallest, kLargest));
  return kNothing;
}

std::string Driver::DeviceUse(std::string_view) {
  // Reading empties the list, so each use is reported once.
  const auto used = std::exchange(device_use_, {});
  return json::Write(DeviceAnswer{{used.begin(), used.end()}});
}

std::string Driver::Stored(std::string_view key) {
  if (!SettingsStore::Has(key)) return json::Write(StoredAnswer{});
  const std::string text = SettingsStore::GetString(key);
  // Whole numbers are stored apart from texts and are turned into text here, so the caller gets
  // one form for both.
  return json::Write(StoredAnswer{
      SettingsStore::HoldsInt(key) ? std::to_string(SettingsStore::GetInt(key)) : text});
}

std::string Driver::Launch(std::string_view) {
  // Filled by position, so the order must follow LaunchAnswer's members.
  return json::Write(LaunchAnswer{Constants::GameType, Constants::GameMode,
                                  Constants::UserBetAmount, Utility::NumberOfPlayersPlaying,
                                  Constants::IsTeamUpEnabled});
}

}  // namespace tavlora::drive
