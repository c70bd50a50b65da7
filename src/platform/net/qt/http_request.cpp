/*
 * Carries out HttpRequest through a Transfer that all copies of a request share; the transfer is
 * abandoned when the last copy goes. A transfer either ends at once with an error or follows a
 * reply from HttpAccess, whose signals lead to End. End stores the result that IsDone and Reply
 * look at, so callers poll and are never called back.
 */
#include <QNetworkReply>
#include <QPointer>

#include "platform/net/http_client.h"
#include "platform/net/network.h"
#include "platform/net/qt/http_access.h"

namespace tavlora::net {
namespace {

constexpr qint64 kLargestReply = 4 * 1024 * 1024;

// Escapes names and values before joining them, so that their own signs cannot pass for
// separators: "a b" with the value "1&2" becomes "a%20b=1%262".
QByteArray Encode(const json::StringMap& form) {
  const auto escape = [](const std::string& text) {
    return QByteArray::fromStdString(text).toPercentEncoding();
  };
  QByteArrayList fields;
  for (const auto& [name, value] : form) fields += escape(name) + '=' + escape(value);
  return fields.join('&');
}

}  // namespace

class HttpRequest::Transfer {
 public:
  Transfer(const std::string& address, const std::optional<QByteArray>& form) {
    const QUrl url(QString::fromStdString(address));
    if (url.scheme() != "http" && url.scheme() != "https") {
      End(Error{"This is not a web address"});
    } else if (!Network::Present().IsReachable()) {
      End(Error{"No Internet Connection"});
    } else {
      Follow(Network::Present().http().Start(url, form));
    }
  }
  ~Transfer() { Release(); }

  const std::optional<Result<std::string>>& result() const { return result_; }

 private:
  void Follow(QNetworkReply* reply) {
    reply_ = reply;
    unanswered_.emplace();
    QObject::connect(reply, &QNetworkReply::readyRead, &context_, [this] {
      // Nothing is read before the end, so the bytes available are all that have come so far.
      if (reply_->bytesAvailable() > kLargestReply) End(Error{"The reply is too large"});
    });
    QObject::connect(reply, &QNetworkReply::finished, &context_, [this] {
      // An abort by HttpAccess::AbortAll also ends up here, as an error.
      if (reply_->error()) return End(Error{reply_->errorString().toStdString()});
      End(reply_->readAll().toStdString());
    });
  }

  void End(Result<std::string> result) {
    result_ = std::move(result);
    unanswered_.reset();
    Release();
  }

  // Deleting a reply that is still under way abandons it.
  void Release() {
    if (!reply_) return;
    // Cuts only the connections made with this context. Without it, a late signal could end the
    // transfer a second time.
    reply_->disconnect(&context_);
    // Release may be running inside a signal of this very reply, so it cannot be deleted on the
    // spot.
    reply_->deleteLater();
    reply_.clear();
  }

  QObject context_;
  // Turns null by itself if the reply is deleted together with HttpAccess, so Release does not
  // touch a dead object.
  QPointer<QNetworkReply> reply_;
  std::optional<Unanswered> unanswered_;
  std::optional<Result<std::string>> result_;
};

HttpRequest HttpRequest::Get(const std::string& url) {
  return HttpRequest(std::make_shared<Transfer>(url, std::nullopt));
}

HttpRequest HttpRequest::Post(const std::string& url, const json::StringMap& form) {
  return HttpRequest(std::make_shared<Transfer>(url, Encode(form)));
}

bool HttpRequest::IsDone() const { return transfer_->result().has_value(); }

// Throws std::bad_optional_access when called before IsDone.
const Result<std::string>& HttpRequest::Reply() const { return transfer_->result().value(); }

}  // namespace tavlora::net
