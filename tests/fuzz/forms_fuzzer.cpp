// A line is an HTTP request: METHOD TARGET BODY. The tables have no referee.

#include "fuzz/server_rig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora::fuzz;
  static ServerRig rig(/*referee=*/false);
  rig.Play(AsText(data, size), [](int phone, std::string_view text) {
    rig.Request(phone, {TakeWord(text), TakeWord(text), std::string(text)});
  });
  return 0;
}
