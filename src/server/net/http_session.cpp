/*
 * Reads HTTP requests from one socket, one at a time, and answers them through the board's
 * handler. Read leads to Route, which applies the limits and either serves the request or passes
 * the socket to a WebSocket session; Answer writes the reply and goes back to Read if the
 * connection is kept. The pending operation or reply holds the shared pointer that keeps the
 * session alive, so a path that starts nothing new ends it and closes the socket.
 */
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <optional>

#include "platform/net/frames/endpoint.h"
#include "server/net/sessions.h"

namespace tavlora::server {
namespace {

namespace http = boost::beast::http;
using boost::system::error_code;

// For a request to arrive, be served and be answered, however slowly its bytes come.
constexpr int kBeatsPerRequest = 15;
// Stands for the address of a client that a proxy did not name.
constexpr char kUnnamedClient[] = "unnamed";

class HttpSession final : public Connection, public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(Socket socket, std::shared_ptr<Switchboard> board)
      : socket_(std::move(socket)), board_(std::move(board)), id_(board_->Add(*this)) {}
  ~HttpSession() { board_->connections.erase(id_); }

  // A client on this machine, possibly a proxy, gets no ticket and leaves remote_peer_ empty. A
  // remote one over the connection limit is dropped unanswered, since nothing is read and the
  // session ends with this call.
  void Start() {
    error_code error;
    const auto peer = socket_.remote_endpoint(error).address();
    socket_.set_option(Tcp::no_delay(true), error);
    if (peer.is_loopback() || peer == socket_.local_endpoint(error).address()) return Read();
    remote_peer_ = peer.to_string();
    ticket_ = board_->limits.Connect(remote_peer_);
    if (ticket_) Read();
  }

  void Abort() override {
    error_code ignored;
    socket_.close(ignored);
  }

  // The count runs from Read, so an idle kept connection is closed on the 15th beat too.
  void Beat() override {
    if (++beats_ >= kBeatsPerRequest) Abort();
  }

 private:
  void Read() {
    beats_ = 0;
    // A parser serves for one message, while buffer_ stays, as it may already hold the start of
    // the next request.
    parser_.emplace().body_limit(net::kLargestRequest);
    http::async_read(socket_, buffer_, *parser_,
                     [self = shared_from_this()](error_code error, std::size_t) {
                       if (self->board_->handler) error ? self->Reject(error) : self->Route();
                     });
  }

  void Reject(error_code error) {
    // The client left between requests, or Abort closed the socket: there is no request to answer.
    if (error == http::error::end_of_stream || error == boost::asio::error::operation_aborted)
      return;
    if (error == http::error::body_limit) return Refuse(413, "The request is too large");
    Refuse(400, "The request cannot be read");
  }

  void Route() {
    HttpMessage& request = parser_->get();
    const std::string address = RemoteAddress();
    // Upgrades draw on the stock as well; clients on this machine do not.
    if (!address.empty() && !board_->limits.AllowRequest(address)) {
      return Refuse(429, "Too many requests");
    }
    if (boost::beast::websocket::is_upgrade(request)) return Upgrade(address);
    board_->handler->Serve({request.method_string(), request.target(), std::move(request.body()),
                            request[net::kTokenHeader], address},
                           [self = shared_from_this(), keep_alive = request.keep_alive()](
                               WebReply reply) { self->Answer(std::move(reply), keep_alive); });
  }

  // Empty for a client on this machine. A reverse proxy there names its client last in the list,
  // and what it passes on is remote even when that name is missing.
  std::string RemoteAddress() const {
    // The header of a client that connects directly is ignored, so it cannot choose the address it
    // is counted under.
    if (!remote_peer_.empty()) return remote_peer_;
    const HttpMessage& request = parser_->get();
    const auto field = request.find("X-Forwarded-For");
    if (field == request.end()) return "";
    const std::string_view forwarded = field->value();
    // From "a, b, " both end and start come out as 3, which gives "b". With a single name no
    // separator is found before it, and npos + 1 makes start 0.
    const std::size_t end = forwarded.find_last_not_of(", ");
    if (end == forwarded.npos) return kUnnamedClient;
    const std::size_t start = forwarded.find_last_of(", ", end) + 1;
    return std::string(forwarded.substr(start, end + 1 - start));
  }

  void Upgrade(const std::string& address) {
    if (parser_->get().target() != net::kRoomsPath) return Refuse(404, "Not found");
    // A client behind a proxy is counted only here; one that connects directly has had its ticket
    // since Start.
    if (!address.empty() && !ticket_) ticket_ = board_->limits.Connect(address);
    if (!address.empty() && !ticket_) return Refuse(429, "Too many connections");
    StartPhoneSession(std::move(socket_), parser_->get(), address, std::move(ticket_), board_);
  }

  void Refuse(int status, std::string reason) {
    Answer({.status = status, .body = std::move(reason)}, /*keep_alive=*/false);
  }

  void Answer(WebReply reply, bool keep_alive) {
    response_ = {};
    response_.result(reply.status);
    response_.set(http::field::content_type, reply.content_type);
    if (!reply.token.empty()) response_.set(net::kTokenHeader, reply.token);
    response_.keep_alive(keep_alive);
    response_.body() = std::move(reply.body);
    // Sets Content-Length from the body, so it has to come after it.
    response_.prepare_payload();
    http::async_write(socket_, response_,
                      [self = shared_from_this(), keep_alive](error_code error, std::size_t) {
                        if (!error && keep_alive) self->Read();
                      });
  }

  Socket socket_;
  const std::shared_ptr<Switchboard> board_;
  const PhoneId id_;
  std::string remote_peer_;
  AddressLimits::Ticket ticket_;
  boost::beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::string_body> response_;
  int beats_ = 0;
};

}  // namespace

void StartHttpSession(Socket socket, std::shared_ptr<Switchboard> board) {
  std::make_shared<HttpSession>(std::move(socket), std::move(board))->Start();
}

}  // namespace tavlora::server
