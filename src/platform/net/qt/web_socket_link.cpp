/*
 * Carries the link over a QWebSocket and watches over it with a timer. Each Open makes a new
 * socket, and an error, a disconnection, too long a silence or the owner's wish all end in Close,
 * which tells the receiver.
 */
#include "platform/net/qt/web_socket_link.h"

#include <QWebSocket>

#include "platform/net/frames/endpoint.h"
#include "platform/net/reachability.h"

namespace tavlora::net {
namespace {

// With a beat of one second this is a ping every three seconds, so an idle but living line answers
// well within the nine silent beats.
constexpr int kBeatsPerPing = 3;
// The room list of a busy server is the largest.
constexpr quint64 kLargestFrame = 16 * 1024 * 1024;

}  // namespace

WebSocketLink::WebSocketLink(QUrl server) : url_(std::move(server)) {
  url_.setScheme(url_.scheme() == "https" ? "wss" : "ws");
  url_.setPath(url_.path() + kRoomsPath);
  beat_.callOnTimeout([this] { Beat(); });
}

WebSocketLink::~WebSocketLink() {
  // Destroying the socket may still make it signal, and that would call Close on a half-destroyed
  // link.
  if (socket_) socket_->disconnect(&beat_);
}

void WebSocketLink::Open(Receiver& receiver) {
  // The receiver hears Closed before Open has returned.
  if (!IsNetworkReachable()) return receiver.Closed();
  receiver_ = &receiver;
  socket_ = std::make_unique<QWebSocket>();
  socket_->setMaxAllowedIncomingMessageSize(kLargestFrame);
  Listen();
  silent_beats_ = 0;
  beat_.start(kBeat);
  socket_->open(url_);
}

void WebSocketLink::Send(const std::string& frame) {
  if (socket_) socket_->sendTextMessage(QString::fromStdString(frame));
}

void WebSocketLink::Flush() {
  if (socket_) socket_->flush();
}

void WebSocketLink::Close() {
  if (!socket_) return;
  beat_.stop();
  // Comes before the abort, whose disconnected signal would otherwise lead back into Close.
  socket_->disconnect(&beat_);
  socket_->abort();
  // This may be running inside one of its signals.
  socket_.release()->deleteLater();
  // Comes last, when socket_ is empty, so the receiver may call Open again from here.
  receiver_->Closed();
}

void WebSocketLink::Listen() {
  const auto on = [this](auto signal, auto handler) {
    // The timer serves as context for each connection, so disconnecting by it drops them all at
    // once.
    QObject::connect(socket_.get(), signal, &beat_, handler);
  };
  on(&QWebSocket::connected, [this] { receiver_->Opened(); });
  on(&QWebSocket::disconnected, [this] { Close(); });
  on(qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), [this] { Close(); });
  on(&QWebSocket::pong, [this] { silent_beats_ = 0; });
  on(&QWebSocket::textMessageReceived, [this](const QString& frame) {
    silent_beats_ = 0;
    receiver_->Received(frame.toStdString());
  });
}

void WebSocketLink::Beat() {
  if (++silent_beats_ >= kSilentBeatsAllowed) return Close();
  // A socket that is still connecting gets no ping, but its silence counts, so an attempt that
  // hangs is given up as well.
  if (++beats_ % kBeatsPerPing == 0 && socket_->isValid()) socket_->ping();
}

}  // namespace tavlora::net
