// A line is an HTTP request: METHOD TARGET BODY. Three of the guests share a table with no referee.

#include "fuzz/server_rig.h"
#include "support/room_requests.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavlora;
  fuzz::ServerRig rig(/*referee=*/false);
  for (const int phone : {0, 1, 2}) rig.Say(phone, testing::TableRequest("t", 4));
  rig.Say(0, net::CloseRoom{});
  rig.Play(data, size, [&](int phone, std::string_view text) {
    rig.Request(phone, {fuzz::TakeWord(text), fuzz::TakeWord(text), std::string(text)});
  });
  return 0;
}
