#include "soak/bad_lines.h"

#include "platform/net/frames/requests.h"

namespace tavlora::soak {

using server::PhoneId;

void BadLines::Install() {
  jammed_.clear();
  service_ = &server_.Intercept(*this);
}

PhoneId BadLines::Jam(testing::Phone& phone) {
  // Every wait begins with a frame to the server.
  phone.Wait(0);
  jammed_.try_emplace(last_speaker_);
  return last_speaker_;
}

void BadLines::Clear(PhoneId line) {
  const auto held = jammed_.extract(line);
  if (!held || !server_.IsRunning()) return;
  if (held.mapped().ended) return service_->Disconnected(line);
  for (const std::string& frame : held.mapped().frames) service_->Received(line, frame);
}

void BadLines::Received(PhoneId line, std::string_view frame) {
  last_speaker_ = line;
  // A driven phone's clock stands still until its sync is answered.
  if (!jammed_.contains(line) || frame.starts_with(net::Sync::kName)) {
    return service_->Received(line, frame);
  }
  jammed_[line].frames.emplace_back(frame);
}

void BadLines::Disconnected(PhoneId line) {
  if (!jammed_.contains(line)) return service_->Disconnected(line);
  jammed_[line].ended = true;
}

}  // namespace tavlora::soak
