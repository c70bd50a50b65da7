// A line is a web-RPC: METHOD ENVELOPE.

#include "fuzz/server_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora::fuzz;
  static ServerRig rig(/*referee=*/true);
  rig.Play(AsText(data, size), [](int phone, std::string_view text) {
    rig.Say(phone, tavlora::net::Rpc{TakeWord(text), std::string(text)});
  });
  return 0;
}
