// The game scene of a peer-hosted table, on a real server, between two players who say anything.
// A line is an event frame of player 1, the first host, or of player 3; "away N" or "back N" of one
// of them; "tap NAME" on this phone, which is player 2; or anything else, which lets time pass.

#include <sstream>

#include "core/photon_manager.h"
#include "core/preferences.h"
#include "core/rpc_controller.h"
#include "drive/driver.h"
#include "frontend/login/login_requests.h"
#include "fuzz/fuzzed_phone.h"
#include "platform/engine/screen.h"
#include "platform/json/utf8.h"
#include "platform/net/room_client.h"
#include "rules/board.h"
#include "support/room_requests.h"
#include "support/wire_phone.h"

namespace tavlora::fuzz {
namespace {

constexpr double kLongFrameSeconds = 0.25;
// Loading the scene for every input would leave no time for the events.
constexpr int kInputsPerTable = 20;

class PeerPhone {
 public:
  explicit PeerPhone(const std::filesystem::path& folder)
      : driver_(Options{.server = server_.Url(), .data = folder, .seed = 1}) {
    first_.LogInAsGuest(1);
    third_.LogInAsGuest(3);
    RPCController::Instance->Login(GuestLoginRequest(), Preferences::SetUserProfile);
    RunUntil([] { return Scenes::Current() == Constants::Scene_LoginScene; });
    RunUntil([] { return Preferences::GetProfile().has_value(); });
  }

  void Play(const std::string& input) {
    if (inputs_++ % kInputsPerTable == 0 || !AtTable()) OpenTable(input.size());
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line) && AtTable();) Act(line);
    first_.Take();
    third_.Take();
  }

 private:
  void OpenTable(std::size_t choice) {
    Constants::GamePlay = Constants::GamePlay_MultiPlayer;
    Constants::GameType = Constants::GAMETYPE_PRIVATE_TABLE;
    Constants::GameMode = rules::NameOf(rules::kVariants[choice % rules::kVariants.size()]);
    room_ = std::to_string(inputs_);
    const net::Join table =
        testing::TableRequest({Constants::GameType, Constants::GameMode, "100", 3, room_});

    // With no scene to hear of the new room.
    Scenes::Canvas().Destroy();
    net::RoomClient& client = net::RoomClient::Instance();
    first_.Send(table);
    RunUntil([&] { return client.JoinRoom(room_); });
    RunUntil([&] { return client.Room().name == room_; });
    third_.Send(table);
    first_.Send(net::CloseRoom{});
    Scenes::Load(Constants::Scene_GamePlayScene);
    RunUntil([&] { return !client.Room().open; });
  }

  void Act(const std::string& line) {
    const auto event = net::ReadEvent(line);
    testing::WirePhone& player =
        (event ? event->sender == 1 : line.ends_with('1')) ? first_ : third_;
    if (event) {
      // A text frame that is not UTF-8 would only end the connection.
      if (IsUtf8(line)) player.Send(line);
    } else if (line.starts_with("away")) {
      player.Send(net::Leave{});
    } else if (line.starts_with("back")) {
      player.Send(net::Rejoin{room_});
    } else if (line.starts_with("tap ")) {
      Screen::Tap(Screen::Topmost(line.substr(4)));
    }
    for (int frames = event ? 2 : 8; frames > 0; --frames) Frame();
  }

  void Frame() {
    server_.Poll();
    driver_.engine().ServeEvents();
    driver_.engine().Frame(kLongFrameSeconds);
  }

  void RunUntil(const std::function<bool()>& done) {
    while (!done()) Frame();
  }

  testing::TestServer server_{{.referee = false, .config = R"({"startingGold": 2000000000})"}};
  testing::WirePhone first_{server_};
  testing::WirePhone third_{server_};
  drive::Driver driver_;
  std::string room_;
  int inputs_ = 0;
};

}  // namespace
}  // namespace tavlora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora::fuzz;
  static PeerPhone& phone = SwitchOn<PeerPhone>();
  phone.Play({data, data + size});
  return 0;
}
