/*
 * Measures what relaying costs the real server by sending the same events through it and through a
 * bare relay side by side. MeasureRelay first connects the phones to both, then starts the
 * counters, so that the CPU time of seating is left out. SendEvents returns once both have
 * delivered everything, and the CPU figures are taken right after. The bare relay's own figures go
 * back to the caller as a yardstick for other loads.
 */
#include <cstdio>
#include <random>

#include "bench/figures.h"
#include "bench/server/loads.h"
#include "bench/server/meter.h"
#include "platform/net/frames/event.h"
#include "support/room_requests.h"
#include "support/server_process.h"
#include "support/swarm.h"
#include "support/temp_folder.h"

namespace tavlora::bench {
namespace {

using namespace std::chrono_literals;
using testing::ServerProcess;
using testing::Swarm;

constexpr int kPhones = 2000;
constexpr int kSeats = 4;
constexpr auto kInterval = 200us;
// 10 s / 200 us = 50,000 events, or 5,000 a second.
constexpr long kEvents = 10s / kInterval;
constexpr std::size_t kContentBytes = 200;
// About what the game publishes on its player.
constexpr std::size_t kProfileBytes = 700;

struct Relay {
  explicit Relay(const std::vector<std::string>& command) : process(command) {}

  // Reads the memory as it is at the call, so the phones have to be connected by then.
  double KibPerPhone() const { return (ResidentKib(process.pid()) - idle_kib) / kPhones; }
  double MicrosecondsPerEvent() const {
    return (CpuSeconds(process.pid()) - cpu_at_start) * 1e6 / kEvents;
  }

  // Call it once the phones are in place: it hooks those present, and the handlers keep this
  // object's address, so it must not move afterwards.
  void BeginCounting() {
    for (Swarm::Client* phone : phones) {
      phone->on_frame = [this](const std::string& frame) { heard += frame.starts_with("event"); };
    }
    cpu_at_start = CpuSeconds(process.pid());
  }

  ServerProcess process;
  // Members are initialised in the order they are declared, so this is read with the process
  // started and no phone connected yet.
  const double idle_kib = ResidentKib(process.pid());
  std::vector<Swarm::Client*> phones;
  double cpu_at_start = 0;
  long heard = 0;
};

Swarm::Client& SeatGuest(Swarm& swarm, unsigned short port, int number) {
  Swarm::Client& phone = swarm.ConnectGuest(port, number).first;
  // Guests 0 to 3 all ask with "0", guests 4 to 7 with "1", and so on: 2000 phones for 500 tables.
  net::Join join = testing::TableRequest(std::to_string(number / kSeats), kSeats);
  join.properties.Set("user_profile", std::string(kProfileBytes, 'p'));
  swarm.Ask(phone, join, net::Joined::kName);
  return phone;
}

// Both get each event at the same moment, so that whatever else the machine does weighs on both.
void SendEvents(Swarm& swarm, Relay& first, Relay& second) {
  const std::string frame = net::WriteEvent(1, std::string(kContentBytes, 'x'));
  // The default seed gives the same senders in every run.
  std::minstd_rand random;
  const auto start = Swarm::Clock::now();
  for (long event = 0; event < kEvents; ++event) {
    // Each event is due at a time counted from the start, event 5,000 at 1 s, so one that goes out
    // late does not push back those after it.
    swarm.RunUntil([&] { return Swarm::Clock::now() >= start + event * kInterval; });
    // One index serves both relays, and the order of the two sends swaps with each event so that
    // neither is always first.
    const std::size_t sender = random() % kPhones;
    (event % 2 ? first : second).phones[sender]->SendText(frame);
    (event % 2 ? second : first).phones[sender]->SendText(frame);
  }
  // The sender hears its own event too, so each relay has to deliver 50,000 * 4 = 200,000 frames.
  swarm.RunUntil([&] { return std::min(first.heard, second.heard) == kEvents * kSeats; });
}

}  // namespace

BareRelay MeasureRelay() {
  const testing::TempFolder data;
  Relay ours(ServerProcess::Command(data.path(), {"--no-referee"}));
  Relay bare({testing::ProgramPath("bare-relay")});
  // Declared after the relays and so destroyed before them, as the phones' handlers write to their
  // counters.
  Swarm swarm;
  for (int number = 0; number < kPhones; ++number) {
    ours.phones.push_back(&SeatGuest(swarm, ours.process.Port(), number));
    bare.phones.push_back(&swarm.Connect(bare.process.Port()));
  }
  ours.BeginCounting();
  bare.BeginCounting();
  SendEvents(swarm, ours, bare);

  // Taken before anything is printed, because each call reads the CPU clock anew.
  const double our_time = ours.MicrosecondsPerEvent();
  const double bare_time = bare.MicrosecondsPerEvent();
  std::printf("Relay: %d phones, %ld events/s of %zu bytes, each to %d\n", kPhones, 1s / kInterval,
              kContentBytes, kSeats);
  std::printf(
      "  an event costs %.1f us, and %.1f us in a bare relay, which keeps %.1f KiB a phone\n",
      our_time, bare_time, bare.KibPerPhone());
  Report("server CPU for a relayed event, against the bare relay", our_time / bare_time, 1.3, "x");
  Report("server memory for a seated phone", ours.KibPerPhone(), 12, "KiB");
  return {.microseconds_per_event = bare_time, .kib_per_phone = bare.KibPerPhone()};
}

}  // namespace tavlora::bench
