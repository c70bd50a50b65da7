#pragma once

#include <QTimer>
#include <QUrl>
#include <memory>

#include "platform/net/link.h"

class QWebSocket;

namespace tavlora::net {

// Its liveness goes by the wall clock, whatever the game's clock does.
class WebSocketLink final : public Link {
 public:
  explicit WebSocketLink(QUrl server);
  ~WebSocketLink();

  void Open(Receiver& receiver) override;
  void Send(const std::string& frame) override;
  void Flush() override;
  void Close() override;

 private:
  void Listen();
  void Beat();

  QUrl url_;
  Receiver* receiver_ = nullptr;
  std::unique_ptr<QWebSocket> socket_;
  QTimer beat_;
  int beats_ = 0;
  int silent_beats_ = 0;
};

}  // namespace tavlora::net
