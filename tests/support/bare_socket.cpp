/*
 * Speaks the client's side of WebSocket by hand over a loopback connection. Upgrade sends the
 * opening request, SendFrame wraps a payload in one frame, Read gathers what has arrived, and
 * TakeText cuts whole frames out of it. Reading and taking are separate steps, so TakeText finds
 * nothing new until Read has been called.
 */
#include "support/bare_socket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/net/frames/endpoint.h"

namespace tavlora::testing {
namespace {

constexpr unsigned char kFinal = 0x80;
// The same bit as kFinal but in the frame's second byte, where it shares the byte with the length.
constexpr unsigned char kMasked = 0x80;
constexpr std::size_t kTwoByteLength = 126;
constexpr std::size_t kEightByteLength = 127;

// Bytes 1 and 44 give 1 * 256 + 44 = 300. Reading them as unsigned keeps those above 127 from
// turning negative.
std::size_t BigEndian(std::string_view bytes) {
  std::size_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

}  // namespace

BareSocket::BareSocket(unsigned short port)
    : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // Read before close, which may overwrite errno. The destructor does not run for a constructor
    // that throws, so the descriptor is closed here.
    const std::string reason = std::strerror(errno);
    close(descriptor_);
    throw std::runtime_error("cannot connect: " + reason);
  }
  const int on = 1;
  setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

BareSocket::~BareSocket() { close(descriptor_); }

void BareSocket::Write(std::string_view bytes) {
  // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
  // would end the process.
  send(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

void BareSocket::Read() {
  char chunk[16384];
  ssize_t size = sizeof chunk;
  // A full chunk may have more behind it; a shorter one ends the loop.
  while (size == sizeof chunk) {
    size = recv(descriptor_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (size > 0) input_.append(chunk, size);
  }
  // Zero means that the peer has closed its side, whereas EAGAIN just means that nothing is
  // waiting now.
  if (size == 0 || (size < 0 && errno != EAGAIN)) ended_ = true;
}

void BareSocket::Upgrade(std::string_view headers) {
  Write(std::string("GET ") + net::kRoomsPath +
        " HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n" +
        std::string(headers) + "\r\n");
}

// The mask is four zeros, which leaves the payload as it is.
void BareSocket::SendFrame(Opcode opcode, std::string_view payload) {
  const std::size_t size = payload.size();
  // A payload of 5 bytes puts 5 beside the mask bit. One of 300 puts 126 there, followed by the
  // bytes 1 and 44; two bytes reach up to 65535.
  std::string frame{char(kFinal | opcode), char(kMasked | std::min(size, kTwoByteLength))};
  if (size >= kTwoByteLength) frame += {char(size >> 8), char(size)};
  Write(frame.append(4, '\0').append(payload));
}

std::optional<std::string> BareSocket::TakeText() {
  // The answer to the upgrade ends at the first blank line, and frames may follow it directly in
  // the same input.
  if (!upgraded_) {
    const std::size_t end = input_.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    input_.erase(0, end + 4);
    upgraded_ = true;
  }
  while (input_.size() >= 2) {
    // A server sends its frames unmasked, so this byte is the bare length code and no mask follows
    // the head.
    const std::size_t code = input_[1];
    const std::size_t head = code == kEightByteLength ? 10 : code == kTwoByteLength ? 4 : 2;
    const std::size_t size = head == 2 ? code : BigEndian(input_.substr(2, head - 2));
    // An incomplete frame stays in the input until a later Read brings the rest.
    if (input_.size() < head + size) break;
    const bool is_text = input_[0] == char(kFinal | kText);
    std::string payload = input_.substr(head, size);
    input_.erase(0, head + size);
    // Other frames are taken out and passed over, and the loop goes on to the next.
    if (is_text) return payload;
  }
  return std::nullopt;
}

}  // namespace tavlora::testing
