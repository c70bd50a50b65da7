#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavlora::testing {

// A loopback connection that never blocks and does nothing by itself, not even answer a ping: for
// clients that misbehave, and for thousands that must cost little.
class BareSocket {
 public:
  explicit BareSocket(unsigned short port);
  BareSocket(const BareSocket&) = delete;
  BareSocket& operator=(const BareSocket&) = delete;
  ~BareSocket();

  int descriptor() const { return descriptor_; }
  bool IsUpgraded() const { return upgraded_; }
  bool HasEnded() const { return ended_; }

  // What does not fit into the kernel's buffer is lost.
  void Write(std::string_view bytes);
  // Adds what has arrived to Input.
  void Read();
  std::string& Input() { return input_; }

  // Asks for the rooms' WebSocket. The `headers` each end in a line break.
  void Upgrade(std::string_view headers = "");
  void SendText(std::string_view text) { SendFrame(kText, text); }
  void SendPing() { SendFrame(kPing, ""); }
  // The next whole text frame in Input, past the handshake and the control frames.
  std::optional<std::string> TakeText();

 private:
  enum Opcode : unsigned char { kText = 1, kPing = 9 };

  void SendFrame(Opcode opcode, std::string_view payload);

  int descriptor_;
  std::string input_;
  bool upgraded_ = false;
  bool ended_ = false;
};

}  // namespace tavlora::testing
