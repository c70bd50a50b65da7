// A line is a room frame, as it stands.

#include "fuzz/server_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora;
  for (const bool referee : {false, true}) {
    fuzz::ServerRig rig(referee);
    rig.Play(data, size,
             [&](int phone, std::string_view text) { rig.Say(phone, std::string(text)); });
  }
  return 0;
}
