/*
 * Times events on their way through a bare relay and back. Send gives each a number and notes when
 * it left, and Heard finds that time again by the number in the echo.
 */
#include "bench/server/relay_probe.h"

#include "platform/net/frames/event.h"
#include "rules/board.h"

namespace tavlora::bench {
namespace {

using Clock = testing::Swarm::Clock;

}  // namespace

RelayProbe::RelayProbe(testing::Swarm& swarm)
    : swarm_(swarm), relay_({testing::ProgramPath("bare-relay")}) {
  // The relay passes each frame on to the group of four that its sender was connected with.
  for (int seat = 0; seat < rules::kSeats; ++seat) {
    testing::Swarm::Client& phone = swarm.Connect(relay_.Port());
    // The first phone sends and listens; the others just fill its group.
    if (!sender_) sender_ = &phone;
  }
  sender_->on_frame = [this](const std::string& frame) { Heard(frame); };
}

void RelayProbe::Send(int times, Clock::duration apart) {
  for (int probe = 0; probe < times; ++probe) {
    // All are queued at once and hold this object, which must outlive them. At 50 ms apart, number
    // 3 leaves after 150 ms.
    swarm_.After(probe * apart, [this, probe] {
      sent_[probe] = Clock::now();
      sender_->SendText(net::WriteEvent(1, probe));
    });
  }
}

void RelayProbe::Heard(const std::string& frame) {
  const auto event = net::ReadEvent(frame);
  const auto content = event ? net::ReadContent(*event) : std::nullopt;
  const int* probe = content ? std::get_if<int>(&*content) : nullptr;
  const auto sent = probe ? sent_.find(*probe) : sent_.end();
  // Skips frames without a number that is still awaited.
  if (sent == sent_.end()) return;
  milliseconds_.push_back(
      std::chrono::duration<double, std::milli>(Clock::now() - sent->second).count());
  sent_.erase(sent);
}

}  // namespace tavlora::bench
