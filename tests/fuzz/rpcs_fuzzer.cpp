// A line is a web-RPC: METHOD ENVELOPE. Two of the guests share a table.

#include "fuzz/server_rig.h"
#include "support/room_requests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora;
  fuzz::ServerRig rig(/*referee=*/true);
  for (const int phone : {0, 1}) rig.Say(phone, testing::TableRequest("t", 4));
  rig.Play(data, size, [&](int phone, std::string_view text) {
    rig.Say(phone, net::Rpc{fuzz::TakeWord(text), std::string(text)});
  });
  return 0;
}
