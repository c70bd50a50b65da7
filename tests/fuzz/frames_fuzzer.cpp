// A line is a room frame, as it stands. After a first line "peers" the rooms have no referee.

#include "fuzz/server_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora::fuzz;
  static ServerRig refereed(/*referee=*/true);
  static ServerRig peer_hosted(/*referee=*/false);
  const std::string_view script = AsText(data, size);
  ServerRig& rig = script.starts_with("peers") ? peer_hosted : refereed;
  rig.Play(script, [&](int phone, std::string_view text) { rig.Say(phone, std::string(text)); });
  return 0;
}
