#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "support/online_play.h"

namespace tavlora::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kYellow = 0xF5B82E;
constexpr std::uint32_t kRed = 0xE5484D;

struct Point {
  int x;
  int y;
};

// This test alone runs on the wall clock.
void Poll(const std::string& what, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + 60s;
  for (; !condition(); std::this_thread::sleep_for(20ms)) {
    if (std::chrono::steady_clock::now() > limit) throw PhoneFailure("waited in vain for " + what);
  }
}

// An X server with no window manager, so that the game's window lies in its corner, unscaled.
class Desktop {
 public:
  explicit Desktop(int width = 540) : width_(width) {
    setenv("DISPLAY", (":" + xvfb_.ReadLine(60s).value()).c_str(), 1);
  }
  // A killed one would leave its socket behind.
  ~Desktop() {
    kill(xvfb_.pid(), SIGTERM);
    xvfb_.Finish();
  }

  void Click(Point at) const {
    ChildProcess mouse({"xdotool", "search", "--name", "^Tavlora$", "mousemove", "--window", "%1",
                        std::to_string(at.x), std::to_string(at.y), "click", "1"});
    ASSERT_EQ(mouse.Finish(), 0);
  }

  // The screen's file ends with its pixels, four bytes each.
  std::uint32_t ColourAt(Point at) const {
    std::ifstream screen(folder_.path() / "Xvfb_screen0", std::ios::binary);
    std::uint32_t pixel = 0;
    screen.seekg(-4 * ((kHeight - at.y) * width_ - at.x), std::ios::end);
    screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return pixel & 0xFFFFFF;
  }

  // Left edge and width of each of the game's windows.
  std::vector<std::pair<int, int>> Windows() const {
    ChildProcess search({"xdotool", "search", "--onlyvisible", "--name", "^Tavlora$",
                         "getwindowgeometry", "--shell", "%@"});
    std::vector<std::pair<int, int>> windows;
    while (const auto line = search.ReadLine(10s)) {
      if (line->starts_with("X=")) windows.emplace_back(std::stoi(line->substr(2)), 0);
      if (line->starts_with("WIDTH=")) windows.back().second = std::stoi(line->substr(6));
    }
    return windows;
  }

 private:
  static constexpr int kHeight = 1100;

  const int width_;
  TempFolder folder_;
  ChildProcess xvfb_{{"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-fbdir", folder_.path(),
                      "-screen", "0",
                      std::to_string(width_) + "x" + std::to_string(kHeight) + "x24"}};
};

// The real window meets a driven phone at the server that it has started. That phone takes each
// step first, which shows where the buttons are.
class RealWindow : public ::testing::Test {
 protected:
  void AwaitOnPhone(const std::string& what, const std::function<bool()>& condition) {
    Poll(what, [&] { return phone.Wait(0.2), condition(); });
  }

  std::array<int, 4> PlaceOf(const std::string& name) {
    AwaitOnPhone(name, [&] { return phone.Sees(name) && !phone.Sees("LoaderPanel"); });
    phone.Wait(0.3);
    const auto objects = phone.Screen().objects;
    return std::ranges::find(objects.rbegin(), objects.rend(), name, &drive::SeenObject::name)
        ->rect;
  }

  // On both, as soon as the window shows the button in its colour.
  void Press(const std::string& name, std::uint32_t colour) {
    const auto [x, y, width, height] = PlaceOf(name);
    phone.Tap(name);
    phone.Wait(1);
    const Point face{x + 16, y + height * 3 / 5};
    Poll(name + " in the window", [&] { return desktop.ColourAt(face) == colour; });
    desktop.Click({x + width / 2, y + height / 2});
  }

  Desktop desktop;
  TempFolder data;
  const std::string port = std::to_string(TestServer().Port());
  ChildProcess game{{"env", "QT_QPA_PLATFORM=xcb", ProgramPath("tavlora"), "--data", data.path(),
                     "--port", port}};
  Phone phone{{.server = "http://127.0.0.1:" + port}};
};

TEST_F(RealWindow, GetsToAFirstRollByRealClicksOnTheServerThatItStarts) {
  Press("ButtonGuestLogin", kYellow);
  Press("Button1On1", kRed);
  Press("ButtonPlay", kYellow);

  AwaitOnPhone("the first turn",
               [&] { return phone.Scene() == "GamePlay" && phone.Board().canRoll; });
  const auto [x, y, width, height] = PlaceOf("Dice");
  const Point die{x + width / 2, y + height / 2};
  AwaitOnPhone("the window's turn",
               [&] { return !TapIfDue(phone, "Classic") && phone.Board().turn != 0; });
  phone.DeviceUse();
  AwaitOnPhone("the window's roll", [&] {
    desktop.Click(die);
    return std::ranges::count(phone.DeviceUse(), "sound DiceRoll") > 0;
  });
}

// With no window manager the first window lies in the corner, and another profile's beside it.
TEST(Profiles, OpenTheirWindowsSideBySide) {
  Desktop desktop(1400);
  TempFolder data;
  const std::string port = std::to_string(TestServer().Port());
  const auto game = [&](const std::vector<std::string>& more) {
    std::vector<std::string> command{"env",    "QT_QPA_PLATFORM=xcb", ProgramPath("tavlora"),
                                     "--data", data.path(),           "--port",
                                     port};
    command.insert(command.end(), more.begin(), more.end());
    return std::make_unique<ChildProcess>(command);
  };
  const auto first = game({});
  const auto second = game({"--profile", "anna"});
  std::vector<std::pair<int, int>> windows;
  Poll("two windows", [&] { return (windows = desktop.Windows()).size() == 2; });
  std::ranges::sort(windows);
  const auto [left, left_width] = windows[0];
  const auto [right, right_width] = windows[1];
  EXPECT_EQ(left, 0);
  EXPECT_GE(right, left + left_width);
  EXPECT_LE(right + right_width, 1400);
}

}  // namespace
}  // namespace tavlora::testing
