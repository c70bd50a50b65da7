#include "platform/engine/qt/picture_provider.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/engine/digest.h"
#include "platform/engine/engine.h"
#include "platform/engine/picture.h"
#include "platform/engine/qt/item_access.h"
#include "platform/engine/qt/painted.h"
#include "platform/engine/qt/recent.h"

namespace tavlora {
namespace {

constexpr int kLongestSide = 4096;

struct Download {
  std::weak_ptr<const std::string> bytes;
  // Parsed when it arrived, so that it is not parsed again to be drawn: a detailed flag takes
  // longer to parse than a frame lasts.
  std::shared_ptr<QSvgRenderer> svg;
};

// By name, which is made from the bytes.
std::map<std::string, Download> downloads;
// Pictures may be decoded, and flags drawn, on other threads than the scenes' own.
std::mutex downloads_lock;
std::mutex drawing_lock;

std::filesystem::path FileOf(std::string_view name) {
  return Engine::Assets() / "pictures" / (std::string(name) + ".svg");
}

QByteArray BytesOf(const std::string& name) {
  {
    const std::lock_guard lock(downloads_lock);
    if (const auto download = downloads.find(name); download != downloads.end()) {
      const auto bytes = download->second.bytes.lock();
      return bytes ? QByteArray::fromStdString(*bytes) : QByteArray();
    }
  }
  QFile file(FileOf(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The root element may lie behind a long comment.
bool IsSvg(const QByteArray& bytes) {
  return bytes.left(8).contains('<') && bytes.contains("<svg");
}

// An image element would have Qt read whatever file it names.
bool NamesAFile(const QByteArray& svg) {
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"image") return true;
  }
  return xml.hasError();
}

QSize Fitted(QSize natural, QSize wanted) {
  return wanted.isEmpty() ? natural : natural.scaled(wanted, Qt::KeepAspectRatio);
}

std::shared_ptr<QSvgRenderer> ParsedSvg(const std::string& name) {
  const std::lock_guard lock(downloads_lock);
  const auto download = downloads.find(name);
  return download == downloads.end() ? nullptr : download->second.svg;
}

QImage DrawSvg(QSvgRenderer& svg, QSize wanted) {
  if (!svg.isValid()) return {};
  // Some flags have a square view box in an oblong frame, and draw beyond the box to fill it.
  if (svg.defaultSize() != svg.viewBox().size()) svg.setAspectRatioMode(Qt::KeepAspectRatio);
  const QSize size = Fitted(svg.defaultSize(), wanted);
  return Painted(size.boundedTo({kLongestSide, kLongestSide}).expandedTo({1, 1}),
                 [&](QPainter& painter) { svg.render(&painter); });
}

QImage DrawSvg(const QByteArray& bytes, QSize wanted) {
  QSvgRenderer svg(bytes);
  return DrawSvg(svg, wanted);
}

QImage ReadBitmap(QByteArray bytes, QSize wanted) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer);
  if (reader.format() != "png" && reader.format() != "jpeg") return {};
  const QSize natural = reader.size();
  if (natural.isEmpty() || std::max(natural.width(), natural.height()) > kLongestSide) return {};
  reader.setScaledSize(Fitted(natural, wanted).expandedTo({1, 1}));
  return reader.read();
}

QImage Draw(const QByteArray& bytes, QSize wanted) {
  return IsSvg(bytes) ? DrawSvg(bytes, wanted) : ReadBitmap(bytes, wanted);
}

class PictureProvider : public QQuickImageProvider {
 public:
  PictureProvider() : QQuickImageProvider(Image) {}

  QImage requestImage(const QString& address, QSize* size, const QSize& wanted) override {
    const QString key =
        address + '@' + QString::number(wanted.width()) + 'x' + QString::number(wanted.height());
    QImage image = kept_.Find(key).value_or(QImage());
    if (image.isNull()) {
      image = Draw(address, wanted);
      if (!image.isNull()) kept_.Keep(key, image, image.sizeInBytes());
    }
    if (size) *size = image.size();
    return image;
  }

 private:
  // Qt keeps only a few mebibytes of the pictures that nothing shows, which one scene of the
  // game fills; this holds those of the menu and the game scene together. One that is on screen
  // shares its pixels with what Qt holds.
  Recent<QString, QImage> kept_{3 << 20};

  static QImage Draw(const QString& address, QSize wanted) {
    const std::string name = address.section('?', 0, 0).toStdString();
    const QString colour = address.section('?', 1);
    if (const auto svg = ParsedSvg(name); svg && colour.isEmpty()) {
      const std::lock_guard lock(drawing_lock);
      return DrawSvg(*svg, wanted);
    }
    QByteArray bytes = BytesOf(name);
    if (!colour.isEmpty()) bytes.replace("\"#fff\"", "\"#" + colour.toLatin1() + "\"");
    return tavlora::Draw(bytes, wanted);
  }
};

}  // namespace

Picture Picture::Resource(std::string_view name) {
  const auto is_plain = [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '/';
  };
  std::error_code unreadable;
  Picture picture;
  if (!name.starts_with('/') && std::ranges::all_of(name, is_plain) &&
      std::filesystem::is_regular_file(FileOf(name), unreadable)) {
    picture.name_ = name;
  }
  return picture;
}

std::optional<Picture> Picture::Decode(std::string bytes) {
  Picture picture;
  picture.name_ = Digest(bytes);
  {
    const std::lock_guard lock(downloads_lock);
    std::erase_if(downloads, [](const auto& download) { return download.second.bytes.expired(); });
    if (const auto known = downloads.find(picture.name_); known != downloads.end()) {
      picture.bytes_ = known->second.bytes.lock();
      return picture;
    }
  }

  const QByteArray data = QByteArray::fromStdString(bytes);
  std::shared_ptr<QSvgRenderer> svg;
  if (IsSvg(data)) {
    if (NamesAFile(data)) return std::nullopt;
    svg = std::make_shared<QSvgRenderer>(data);
    if (!svg->isValid()) return std::nullopt;
    // It is drawn where the scenes are.
    svg->moveToThread(QCoreApplication::instance()->thread());
  } else if (ReadBitmap(data, {8, 8}).isNull()) {
    return std::nullopt;
  }
  picture.bytes_ = std::make_shared<const std::string>(std::move(bytes));
  const std::lock_guard lock(downloads_lock);
  // Another thread may have decoded the same bytes meanwhile: every picture of one name shares
  // what the provider reads, or whichever let go first would leave the others blank.
  Download& download = downloads[picture.name_];
  if (const auto known = download.bytes.lock()) {
    picture.bytes_ = known;
  } else {
    download = {picture.bytes_, std::move(svg)};
  }
  return picture;
}

std::unique_ptr<QQuickImageProvider> MakePictureProvider() {
  return std::make_unique<PictureProvider>();
}

}  // namespace tavlora
