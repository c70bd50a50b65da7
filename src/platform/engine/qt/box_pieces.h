#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <memory>
#include <utility>
#include <vector>

namespace tavlora {

// A rounded rectangle, in the box's own coordinates.
struct BoxLook {
  QRectF area;
  QColor color;
  qreal radius = 0;
  QColor border_color;
  qreal border_width = 0;

  bool operator==(const BoxLook&) const = default;

  // Afresh, with soft edges.
  void Paint(QPainter& painter) const;
};

// Filling the soft edges of a curve takes far longer than copying the pixels it gave. So a look,
// at one place within a pixel, is kept as the pixels of its corners and plain fills between them,
// and every box of that look shares them.
class BoxPieces {
 public:
  // Those of the look, where `local` places the box within its first pixel; made if need be.
  static std::shared_ptr<const BoxPieces> Of(const BoxLook& look, const QTransform& local);
  // Null unless some box has made them lately.
  static std::shared_ptr<const BoxPieces> Found(const BoxLook& look, const QTransform& local);

  BoxPieces(const BoxLook& look, const QTransform& local);

  // With the painter's origin on that first pixel.
  void Draw(QPainter& painter) const;
  std::size_t Bytes() const;

 private:
  struct Piece {
    QImage image;
    QPoint at;
  };

  QRectF Inset(qreal by) const;
  void Fill(const QRectF& area, const QColor& color);
  void Add(const QRect& area);

  const BoxLook look_;
  const QTransform local_;
  std::vector<Piece> pieces_;
  std::vector<std::pair<QRectF, QColor>> fills_;
};

}  // namespace tavlora
