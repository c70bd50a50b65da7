// A line is an event for the referee, CODE CONTENT, or one of: "leave", "rejoin NAME", "play
// TURNS". The last makes legal moves, so that hostile events meet late boards too.

#include "core/constants.h"
#include "fuzz/server_rig.h"
#include "platform/json/decimal.h"
#include "rules/geometry.h"

namespace tavlora::fuzz {
namespace {

constexpr int kMostTurns = 150;
constexpr int kFirstGuest = 100001;

class Script {
 public:
  explicit Script(ServerRig& rig) : rig_(rig) {
    rig_.on_event = [this](const net::EventView& event) { Hear(event); };
  }

  void Act(int phone, std::string_view text) {
    const std::string word = TakeWord(text);
    if (word == "leave") return rig_.Say(phone, net::Leave{});
    if (word == "rejoin") return rig_.Say(phone, net::Rejoin{std::string(text)});
    if (word != "play") return rig_.Say(phone, "event " + word + " 0 t " + std::string(text));
    for (int turns = ParseDecimal(text).value_or(1); turns > 0 && turns_left_ > 0 && mover_;
         --turns) {
      --turns_left_;
      PlayTurn(*std::exchange(mover_, std::nullopt), /*first_pin=*/phone);
    }
  }

 private:
  void Hear(const net::EventView& event) {
    constexpr std::string_view kBeforeUser = R"({"UserId":")";
    moved_ |= event.code == Constants::RESPONSE_PIN_SELECTED;
    if (event.code != Constants::SET_TURN) return;
    const int user = ParseDecimal(event.content.substr(kBeforeUser.size(), 6)).value();
    mover_ = (user - kFirstGuest) % ServerRig::kPhones;
  }

  // The referee takes the first pin that may move, and ignores the others.
  void PlayTurn(int phone, int first_pin) {
    rig_.Say(phone, net::WriteEvent(Constants::SEND_DICE_NUMBER, "{}"));
    moved_ = false;
    for (int tried = 0; tried < rules::kPinsPerSeat && !moved_; ++tried) {
      const std::string pin = std::to_string((first_pin + tried) % rules::kPinsPerSeat);
      rig_.Say(phone, net::WriteEvent(Constants::PIN_SELECTED,
                                      R"({"PinStartEndPos":[{"PinIndex":")" + pin + R"("}]})"));
    }
    rig_.Say(phone, net::WriteEvent(Constants::PIN_MOVE_DONE, "{}"));
  }

  ServerRig& rig_;
  std::optional<int> mover_;
  bool moved_ = false;
  int turns_left_ = kMostTurns;
};

}  // namespace
}  // namespace tavlora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora::fuzz;
  static ServerRig rig(/*referee=*/true);
  Script script(rig);
  rig.Play(AsText(data, size), [&](int phone, std::string_view text) { script.Act(phone, text); });
  return 0;
}
