// A line is an event for the referee, CODE CONTENT, or one of: "sit KIND VARIANT SEATS", "leave",
// "rejoin", "play TURNS". The last makes legal moves, so that hostile events meet late boards too.

#include "core/records/plugin_events.h"
#include "fuzz/server_rig.h"
#include "platform/json/decimal.h"
#include "rules/geometry.h"
#include "support/room_requests.h"

namespace tavlora::fuzz {
namespace {

constexpr char kTable[] = "t";
constexpr int kMostTurns = 400;

void Sit(ServerRig& rig, int phone, std::string_view text) {
  const ModelJson::RoomProperties terms{TakeWord(text), TakeWord(text), "100",
                                        ParseDecimal<std::uint8_t>(text).value_or(2), kTable};
  rig.Say(phone, testing::TableRequest(terms));
  rig.Say(phone, net::WriteEvent(Constants::SEND_GAME_INIT, "{}"));
}

// Everybody tries every step; the referee takes those that are due.
void TryATurn(ServerRig& rig, int phone, int first_pin) {
  rig.Say(phone, net::WriteEvent(Constants::SEND_DICE_NUMBER, "{}"));
  for (int tried = 0; tried < rules::kPinsPerSeat; ++tried) {
    const std::string pin = std::to_string((first_pin + tried) % rules::kPinsPerSeat);
    const ModelSocialProfile::PinSelectModel choice{.PinStartEndPos = {{{pin}}}};
    rig.Say(phone, net::WriteEvent(Constants::PIN_SELECTED, json::Write(choice)));
  }
  rig.Say(phone, net::WriteEvent(Constants::PIN_MOVE_DONE, "{}"));
}

void Act(ServerRig& rig, int phone, std::string_view text, int& turns_left) {
  const std::string word = TakeWord(text);
  if (word == "sit") return Sit(rig, phone, text);
  if (word == "leave") return rig.Say(phone, net::Leave{});
  if (word == "rejoin") return rig.Say(phone, net::Rejoin{kTable});
  if (word != "play") return rig.Say(phone, "event " + word + " 0 t " + std::string(text));
  for (int turns = ParseDecimal(text).value_or(1); turns > 0 && turns_left > 0; --turns) {
    TryATurn(rig, --turns_left % ServerRig::kPhones, /*first_pin=*/phone);
  }
}

}  // namespace
}  // namespace tavlora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora;
  fuzz::ServerRig rig(/*referee=*/true);
  int turns_left = fuzz::kMostTurns;
  rig.Play(data, size,
           [&](int phone, std::string_view text) { fuzz::Act(rig, phone, text, turns_left); });
  return 0;
}
