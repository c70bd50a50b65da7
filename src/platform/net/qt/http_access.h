#pragma once

#include <QNetworkAccessManager>
#include <QUrl>
#include <optional>

#include "platform/net/login_token.h"

namespace tavlora::net {

// Starts HTTP requests, and shows the login token to our own server alone.
class HttpAccess {
 public:
  HttpAccess(QUrl server, LoginToken& token) : server_(std::move(server)), token_(token) {}

  // A GET, or with a form a POST. The reply belongs to this object until it is deleted.
  QNetworkReply* Start(const QUrl& url, const std::optional<QByteArray>& form);
  void AbortAll();

 private:
  bool IsOurs(const QUrl& url) const;
  void KeepNewToken(const QNetworkReply& reply);

  const QUrl server_;
  LoginToken& token_;
  QNetworkAccessManager manager_;
};

}  // namespace tavlora::net
