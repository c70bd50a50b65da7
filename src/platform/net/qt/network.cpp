/*
 * Builds the clients of one server and brings what arrives to the engine's side. The connection
 * calls DeliverSoon, which posts one Deliver to the engine, and that hands arrivals to RoomClient
 * one by one. The same object answers whether the network can be reached, which requests and the
 * link ask before they start.
 */
#include "platform/net/network.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QNetworkProxy>

#include "platform/engine/engine.h"
#include "platform/engine/scenes.h"
#include "platform/net/qt/http_access.h"
#include "platform/net/qt/web_socket_link.h"
#include "platform/net/reachability.h"

namespace tavlora::net {
namespace {

QUrl ToUrl(const std::string& text) { return QUrl(QString::fromStdString(text)); }

bool IsOnThisMachine(const QUrl& url) {
  // A host name does not parse as an address and so is not loopback, which is why "localhost" is
  // compared by itself.
  return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool DeviceReportsNoNetwork() {
  // The backend is loaded once. Where there is none, the device is taken to have a network.
  static const bool kCanTell = QNetworkInformation::loadDefaultBackend();
  return kCanTell && QNetworkInformation::instance()->reachability() ==
                         QNetworkInformation::Reachability::Disconnected;
}

}  // namespace

// The members build on one another in the order of their declaration: the token comes before the
// HTTP access and the connection that use it, and the link before the connection.
Network::Network(const std::string& server, std::string game_version,
                 const std::filesystem::path& data_folder)
    : server_is_local_(IsOnThisMachine(ToUrl(server))),
      token_(data_folder / "logins.json", server),
      http_(std::make_unique<HttpAccess>(ToUrl(server), token_)),
      link_(std::make_unique<WebSocketLink>(ToUrl(server))),
      connection_(*link_, token_, [this] { DeliverSoon(); }),
      rooms_(connection_, std::move(game_version)) {
  if (server_is_local_) QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
  present_ = this;
}

Network::~Network() { present_ = nullptr; }

Network& Network::Present() {
  if (!present_) throw std::logic_error("there is no network");
  return *present_;
}

bool Network::IsReachable() const { return on_ && (server_is_local_ || !DeviceReportsNoNetwork()); }

void Network::Switch(bool on) {
  // Set before anything is closed, so that whoever tries again on hearing of the failure is
  // refused too.
  on_ = on;
  if (on) return;
  link_->Close();
  http_->AbortAll();
}

void Network::DeliverSoon() {
  // However many arrivals come before the engine gets to it, one Deliver is posted.
  if (!std::exchange(delivery_posted_, true)) Engine::Post([this] { Deliver(); });
}

// Once a scene has been asked for, the rest is kept for that scene's listeners.
void Network::Deliver() {
  while (!Scenes::IsLoadRequested() && rooms_.DeliverNext()) {
  }
  delivery_posted_ = false;
  // Arrivals during the loop posted nothing, as the flag was still set, and a requested scene may
  // have left some waiting. Both are taken up by a new post.
  if (connection_.HasArrivals()) DeliverSoon();
}

RoomClient& RoomClient::Instance() { return Network::Present().rooms(); }

bool IsNetworkReachable() { return Network::Present().IsReachable(); }

}  // namespace tavlora::net
