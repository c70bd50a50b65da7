// The yardstick for the server's relay: the least that Beast needs to pass each frame on to the
// four connections that were opened together with its sender.

#include <CLI/CLI.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <iostream>

namespace {

namespace asio = boost::asio;
using Tcp = asio::ip::tcp;
using Socket = asio::basic_stream_socket<Tcp, asio::io_context::executor_type>;
using Acceptor = asio::basic_socket_acceptor<Tcp, asio::io_context::executor_type>;
using Frame = std::shared_ptr<const std::string>;

// The group's size counts the sender itself.
constexpr std::size_t kGroup = 4;

// Handlers keep this, so a peer must stay at its address; emplace_back on a deque leaves the
// others in place, as a vector would not.
class Peer {
 public:
  Peer(Socket socket, std::deque<Peer>& all) : stream_(std::move(socket)), all_(all) {
    stream_.next_layer().set_option(Tcp::no_delay(true));
    stream_.async_accept([this](auto error) { error ? void() : Read(); });
  }

 private:
  void Read() {
    stream_.async_read(buffer_, [this](auto error, auto) {
      if (error) return;
      const auto frame =
          std::make_shared<std::string>(boost::beast::buffers_to_string(buffer_.data()));
      // async_read appends to the buffer, so without this the next frame would carry this one in
      // front.
      buffer_.clear();
      // All of the group must be connected before one of them sends, as at() throws for a seat not
      // yet there.
      for (std::size_t seat = 0; seat < kGroup; ++seat) all_.at(first_of_group_ + seat).Send(frame);
      Read();
    });
  }

  void Send(const Frame& frame) {
    backlog_.push_back(frame);
    // Beast allows one write at a time, and a size of one means that none is under way. The frame
    // stays at the front until it is written, since asio::buffer does not own its bytes.
    if (backlog_.size() == 1) Write();
  }

  void Write() {
    stream_.async_write(asio::buffer(*backlog_.front()), [this](auto error, auto) {
      backlog_.pop_front();
      if (!error && !backlog_.empty()) Write();
    });
  }

  boost::beast::websocket::stream<Socket, /*deflateSupported=*/false> stream_;
  std::deque<Peer>& all_;
  // With five peers already in the deque, 5 / 4 * 4 gives 4, so the group is seats 4 to 7. It
  // reads all_, which must stay declared above it.
  const std::size_t first_of_group_ = all_.size() / kGroup * kGroup;
  boost::beast::flat_buffer buffer_;
  std::deque<Frame> backlog_;
};

void Accept(Acceptor& acceptor, std::deque<Peer>& peers) {
  acceptor.async_accept([&](auto error, Socket socket) {
    if (!error) peers.emplace_back(std::move(socket), peers);
    Accept(acceptor, peers);
  });
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Passes each frame on to its group of four; prints the address it listens on.",
               "bare-relay");
  CLI11_PARSE(app, argc, argv);
  asio::io_context context(1);
  Acceptor acceptor(context.get_executor(), {asio::ip::address_v4::loopback(), 0});
  std::deque<Peer> peers;
  Accept(acceptor, peers);
  std::cout << "listening on http://" << acceptor.local_endpoint() << std::endl;
  context.run();
}
