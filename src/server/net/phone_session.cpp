/*
 * Carries text frames between one WebSocket and the board's handler. After Accept, Read and
 * Deliver follow each other until a read fails and End reports the phone as gone. Frames to the
 * phone queue in backlog_, where Write and Written send them one by one. Once closing_ is set
 * nothing more is queued or passed on, yet reading continues, since its error is what leads to
 * Disconnected.
 */
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>

#include "platform/net/frames/endpoint.h"
#include "server/net/sessions.h"

namespace tavlora::server {
namespace {

namespace websocket = boost::beast::websocket;
using boost::system::error_code;

constexpr std::size_t kLongestBacklog = 256 * 1024;
constexpr std::size_t kIdleBufferSize = 2048;
constexpr int kFramesPerBeat = 50;
constexpr int kFrameBurst = 500;
// A long frame counts as several, since every table waits while it is read.
constexpr std::size_t kBytesPerFrame = 256;
// Our phones ping by themselves, and sooner, which spreads the work over the beat.
constexpr int kBeatsBeforePing = 5;

class PhoneSession final : public Connection, public std::enable_shared_from_this<PhoneSession> {
 public:
  PhoneSession(Socket socket, std::string address, AddressLimits::Ticket ticket,
               std::shared_ptr<Switchboard> board)
      : stream_(std::move(socket)),
        address_(std::move(address)),
        ticket_(std::move(ticket)),
        board_(std::move(board)),
        id_(board_->Add(*this)) {
    stream_.read_message_max(net::kLargestRequest);
    stream_.auto_fragment(false);
    // Pings, pongs and closes count as signs of life and draw on the allowance too. The callback
    // holds only `this`, because a shared pointer kept inside stream_ would keep the session alive
    // for good.
    stream_.control_callback([this](auto, auto) { Heard({}); });
  }
  ~PhoneSession() { board_->connections.erase(id_); }

  void Accept(const HttpMessage& upgrade) {
    stream_.async_accept(upgrade, [self = shared_from_this()](error_code error) {
      if (error || !self->board_->handler) return;
      self->board_->handler->Connected(self->id_, self->address_);
      self->Read();
    });
  }

  // Never waits: a phone that does not keep up is dropped.
  void Send(const Frame& frame) override {
    if (closing_) return;
    if (backlog_bytes_ > kLongestBacklog) return Abort();
    backlog_.push_back(frame);
    if (backlog_.size() == 1) return Write();
    backlog_bytes_ += frame->size();
  }

  void Close(std::string_view reason) override {
    if (std::exchange(closing_, true)) return;
    stream_.async_close({websocket::close_code::policy_error, reason},
                        [self = shared_from_this()](error_code) { self->Abort(); });
  }

  void Abort() override {
    closing_ = true;
    error_code ignored;
    stream_.next_layer().close(ignored);
  }

  void Beat() override {
    frames_.Beat();
    if (++silent_beats_ >= net::kSilentBeatsAllowed) return Abort();
    // Equal rather than at least, so that one silence brings one ping.
    if (silent_beats_ != kBeatsBeforePing || closing_ || !stream_.is_open()) return;
    if (std::exchange(pinging_, true)) return;
    stream_.async_ping({}, [self = shared_from_this()](error_code) { self->pinging_ = false; });
  }

 private:
  void Read() {
    stream_.async_read(buffer_, [self = shared_from_this()](error_code error, std::size_t) {
      if (!self->board_->handler) return;
      error ? self->End() : self->Deliver();
    });
  }

  void Deliver() {
    // Points into buffer_, so the buffer is cleared only after the handler returns.
    const std::string_view frame(static_cast<const char*>(buffer_.data().data()), buffer_.size());
    Heard(frame);
    if (!stream_.got_text()) Close("Frames are text");
    if (!closing_) board_->handler->Received(id_, frame);
    buffer_.clear();
    if (buffer_.capacity() > kIdleBufferSize) buffer_.shrink_to_fit();
    Read();
  }

  void Heard(std::string_view frame) {
    // From here on frames no longer reset silent_beats_, so Beat cuts off a phone that leaves the
    // close unanswered.
    if (closing_) return;
    silent_beats_ = 0;
    if (ticket_ && !Allows(frame)) Abort();
  }

  // A web-RPC is a request of the address as well, or more connections would buy more backend.
  bool Allows(std::string_view frame) {
    // A frame of 1,000 bytes costs 1 + 3, so a full stock of 500 allows 125 of them at once. A
    // frame refused for its size does not draw on the ticket.
    return frames_.Spend(1 + static_cast<int>(frame.size() / kBytesPerFrame)) &&
           (!frame.starts_with(net::Rpc::kName) || ticket_->Spend());
  }

  void Write() {
    stream_.async_write(boost::asio::buffer(*backlog_.front()),
                        [self = shared_from_this()](error_code error, std::size_t) {
                          error ? self->Abort() : self->Written();
                        });
  }

  void Written() {
    backlog_.pop_front();
    if (backlog_.empty() || closing_) return;
    // The new front leaves the count as its write begins: with 100, 200 and 300 bytes queued the
    // count is 500, and 300 after the first is written.
    backlog_bytes_ -= backlog_.front()->size();
    Write();
  }

  void End() {
    // Sets closing_ first, so that whatever is sent to this phone during Disconnected is ignored.
    Abort();
    board_->handler->Disconnected(id_);
  }

  websocket::stream<Socket, /*deflateSupported=*/false> stream_;
  const std::string address_;
  const AddressLimits::Ticket ticket_;
  const std::shared_ptr<Switchboard> board_;
  const PhoneId id_;
  boost::beast::flat_buffer buffer_;
  // The first is being written, and is not counted in the bytes.
  std::deque<Frame> backlog_;
  std::size_t backlog_bytes_ = 0;
  Allowance frames_{kFramesPerBeat, kFrameBurst};
  int silent_beats_ = 0;
  bool pinging_ = false;
  bool closing_ = false;
};

}  // namespace

void StartPhoneSession(Socket socket, const HttpMessage& upgrade, std::string address,
                       AddressLimits::Ticket ticket, std::shared_ptr<Switchboard> board) {
  std::make_shared<PhoneSession>(std::move(socket), std::move(address), std::move(ticket),
                                 std::move(board))
      ->Accept(upgrade);
}

}  // namespace tavlora::server
