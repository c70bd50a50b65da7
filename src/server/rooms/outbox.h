#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/frames/codec.h"
#include "platform/net/frames/event.h"

namespace tavlora::server {

// Names one connection, and is never used for another.
using PhoneId = std::uint64_t;
inline constexpr PhoneId kNoPhone = 0;

// Written once and shared by all who get it.
using Frame = std::shared_ptr<const std::string>;

inline Frame MakeFrame(const net::Notice& notice) {
  return std::make_shared<const std::string>(net::WriteNotice(notice));
}

inline Frame MakeFrame(const net::EventView& event) {
  return std::make_shared<const std::string>(net::WriteEvent(event));
}

// Takes frames to phones, in order. It neither waits nor calls back.
class Outbox {
 public:
  virtual void Send(PhoneId phone, const Frame& frame) = 0;
  void Tell(PhoneId phone, const net::Notice& notice) { Send(phone, MakeFrame(notice)); }

 protected:
  ~Outbox() = default;
};

}  // namespace tavlora::server
