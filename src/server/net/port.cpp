/*
 * Listens on one TCP endpoint and passes each accepted socket to an HTTP session, along with a
 * Switchboard that the port and its sessions share. Serve installs the traffic handler there and
 * starts the chain of accepts, in which each success asks for the next. An error breaks the chain,
 * and Beat takes it up again, so the beat must keep coming. Beat also drives the rate limits and
 * the connections, and works out whether the port is quiet.
 */
#include "server/net/port.h"

#include <spdlog/spdlog.h>

#include <sstream>

#include "server/net/file_limit.h"
#include "server/net/sessions.h"

namespace tavlora::server {

using boost::system::error_code;

class Port::Door : public std::enable_shared_from_this<Door> {
 public:
  Door(EventLoop& loop, const Tcp::endpoint& endpoint, std::shared_ptr<Switchboard> board)
      : acceptor_(loop.context().get_executor(), endpoint), board_(std::move(board)) {}

  Tcp::endpoint Endpoint() const { return acceptor_.local_endpoint(); }
  void Shut() { acceptor_.close(); }

  void Beat() {
    // The flag is tested first, so free handles are looked for only during a shortage.
    if (out_of_handles_ && CanOpenFiles(kSpareHandles)) {
      out_of_handles_ = false;
      spdlog::info("file handles are free again: new phones are served");
    }
    KeepAccepting();
  }

  // A failure, such as running out of file descriptors, stops it until the next call.
  void KeepAccepting() {
    // The exchange tests and marks in one step, so Serve, Beat and the completion handler can all
    // call this without two accepts ever pending at once.
    if (!acceptor_.is_open() || std::exchange(accepting_, true)) return;
    // The captured pointer keeps the door and its acceptor alive until the accept completes, which
    // may be after the port itself is gone.
    acceptor_.async_accept([self = shared_from_this()](error_code error, Socket socket) {
      self->accepting_ = false;
      self->NoteHandles(error);
      // A null handler, as the port's destructor leaves it, drops the socket and ends the chain.
      // After an error the next beat tries again, so a lasting error costs one attempt per beat
      // and not a busy loop.
      if (error || !self->board_->handler) return;
      StartHttpSession(std::move(socket), self->board_);
      self->KeepAccepting();
    });
  }

 private:
  // While they are out, new phones wait unanswered in the port's queue: the operator is told why.
  // An accept fails at the last handle even with nobody waiting, so a shortage ends only once a
  // few are free.
  void NoteHandles(const error_code& error) {
    const bool out = error == boost::asio::error::no_descriptors ||
                     error == boost::system::errc::too_many_files_open_in_system;
    // One shortage is logged once, however many accepts fail during it; Beat rearms the message.
    if (!out || std::exchange(out_of_handles_, true)) return;
    spdlog::error("out of file handles, of which this process may hold {}: new phones wait",
                  FileLimit());
  }

  static constexpr int kSpareHandles = 8;

  boost::asio::basic_socket_acceptor<Tcp, Socket::executor_type> acceptor_;
  const std::shared_ptr<Switchboard> board_;
  bool accepting_ = false;
  bool out_of_handles_ = false;
};

Result<std::unique_ptr<Port>> Port::Open(EventLoop& loop, const std::string& address,
                                         unsigned short number) try {
  // An address that does not parse and an endpoint that cannot be bound both throw system_error,
  // which the function's catch turns into an Error.
  const Tcp::endpoint endpoint(boost::asio::ip::make_address(address), number);
  const auto board = std::make_shared<Switchboard>();
  return std::unique_ptr<Port>(new Port(std::make_shared<Door>(loop, endpoint, board), board));
} catch (const boost::system::system_error& error) {
  return Error{"cannot listen on " + address + ", port " + std::to_string(number) + ": " +
               error.code().message()};
}

Port::Port(std::shared_ptr<Door> door, std::shared_ptr<Switchboard> board)
    : door_(std::move(door)), board_(std::move(board)) {}

Port::~Port() {
  // The handler goes first, so an accept that completes later finds none and starts no session.
  board_->handler = nullptr;
  door_->Shut();
  for (const auto& [id, connection] : board_->connections) connection->Abort();
}

// Read from the bound socket, so a port opened with number 0 reports the one the system picked.
unsigned short Port::Number() const { return door_->Endpoint().port(); }

std::string Port::Url() const {
  std::ostringstream url;
  url << "http://" << door_->Endpoint();
  return url.str();
}

bool Port::IsLoopback() const { return door_->Endpoint().address().is_loopback(); }

void Port::Serve(TrafficHandler& handler) {
  board_->handler = &handler;
  door_->KeepAccepting();
}

void Port::Beat() {
  door_->Beat();
  board_->limits.Beat();
  for (const auto& [id, connection] : board_->connections) connection->Beat();
  // An empty map is not enough, as a phone may come and go between two beats. If last_id was 7 at
  // the last beat and is 8 now, the port is not quiet, even with nobody connected; one more beat
  // at 8 makes it so.
  quiet_ = board_->connections.empty() && board_->last_id == last_id_at_beat_;
  last_id_at_beat_ = board_->last_id;
}

void Port::Send(PhoneId phone, const Frame& frame) {
  // An id with no connection is ignored, so a phone may vanish before its frame is sent.
  const auto found = board_->connections.find(phone);
  if (found != board_->connections.end()) found->second->Send(frame);
}

void Port::HangUp(PhoneId phone, std::string_view reason) {
  const auto found = board_->connections.find(phone);
  if (found != board_->connections.end()) found->second->Close(reason);
}

}  // namespace tavlora::server
