/*
 * Adds the login token to requests for our own server, and stores the new one that a reply to a
 * POST may bring.
 */
#include "platform/net/qt/http_access.h"

#include <QNetworkReply>

#include "platform/net/frames/endpoint.h"

namespace tavlora::net {

QNetworkReply* HttpAccess::Start(const QUrl& url, const std::optional<QByteArray>& form) {
  QNetworkRequest request(url);
  if (IsOurs(url)) {
    request.setRawHeader(kTokenHeader, QByteArray::fromStdString(token_.Get()));
    // A redirect repeats the request's headers, so one that leads to another origin must fail or
    // the token would go along.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
  }
  if (!form) return manager_.get(request);
  request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
  QNetworkReply* reply = manager_.post(request, *form);
  // Connected before the caller gets the reply, so the new token is in place when the caller's own
  // handlers run.
  QObject::connect(reply, &QNetworkReply::finished, [this, reply] { KeepNewToken(*reply); });
  return reply;
}

void HttpAccess::AbortAll() {
  for (QNetworkReply* reply : manager_.findChildren<QNetworkReply*>()) reply->abort();
}

bool HttpAccess::IsOurs(const QUrl& url) const {
  // The authority includes the port: the same host on another port is not ours.
  return url.scheme() == server_.scheme() && url.authority() == server_.authority();
}

void HttpAccess::KeepNewToken(const QNetworkReply& reply) {
  if (!IsOurs(reply.url()) || !reply.hasRawHeader(kTokenHeader)) return;
  token_.Set(reply.rawHeader(kTokenHeader).toStdString());
}

}  // namespace tavlora::net
