#include "platform/engine/qt/box_pieces.h"

#include <QtMath>
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/engine/qt/painted.h"
#include "platform/engine/qt/recent.h"

namespace tavlora {
namespace {

// What tells one look at one place within a pixel from another.
using Key = std::tuple<qreal, qreal, qreal, qreal, qreal, quint64, quint64, qreal, qreal, qreal,
                       qreal, qreal>;

Key KeyOf(const BoxLook& look, const QTransform& local) {
  return {look.area.x(),
          look.area.y(),
          look.area.width(),
          look.area.height(),
          look.radius,
          look.color.rgba64(),
          look.border_color.rgba64(),
          look.border_width,
          local.m11(),
          local.m22(),
          local.dx(),
          local.dy()};
}

// Enough for the looks of the menu and the game scene together, so that either is drawn at once
// when it is loaded again.
Recent<Key, std::shared_ptr<const BoxPieces>>& Kept() {
  static Recent<Key, std::shared_ptr<const BoxPieces>> kept(512 << 10);
  return kept;
}

// Along one side: the pixels that the rounded ends take, and the stretch between them, if there is
// room for one.
struct Span {
  std::vector<std::pair<int, int>> ends;
  std::optional<std::pair<int, int>> between;
};

Span SpanOf(int start, int length, int corner) {
  if (length <= 2 * corner) return {{{start, length}}, std::nullopt};
  const int far = start + length - corner;
  return {{{start, corner}, {far, corner}}, std::pair(start + corner, far)};
}

}  // namespace

void BoxLook::Paint(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(color);
  painter.setPen(border_width > 0 ? QPen(border_color, border_width) : QPen(Qt::NoPen));
  const qreal inset = border_width / 2;
  const qreal corner = std::min({radius, area.width() / 2, area.height() / 2}) - inset;
  painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), corner, corner);
}

std::shared_ptr<const BoxPieces> BoxPieces::Of(const BoxLook& look, const QTransform& local) {
  if (auto found = Found(look, local)) return found;
  auto made = std::make_shared<const BoxPieces>(look, local);
  Kept().Keep(KeyOf(look, local), made, made->Bytes());
  return made;
}

std::shared_ptr<const BoxPieces> BoxPieces::Found(const BoxLook& look, const QTransform& local) {
  return Kept().Find(KeyOf(look, local)).value_or(nullptr);
}

// Between the corners lie plain fills: the colour, with the border over it. A pill has no room
// between its corners across its short side, and keeps its two rounded ends instead.
BoxPieces::BoxPieces(const BoxLook& look, const QTransform& local) : look_(look), local_(local) {
  const QRectF placed = local_.mapRect(look_.area);
  const QRect whole = placed.toAlignedRect();
  const qreal radius = std::min({look_.radius, look_.area.width() / 2, look_.area.height() / 2});
  const QSize corner(qCeil(radius * local_.m11()) + 1, qCeil(radius * local_.m22()) + 1);
  // A border wider than the corners would reach past them into the fills between.
  const qreal border = look_.border_width;
  const bool fits =
      border * std::max(local_.m11(), local_.m22()) < std::min(corner.width(), corner.height()) - 1;
  const Span across = SpanOf(whole.left(), whole.width(), corner.width());
  const Span down = SpanOf(whole.top(), whole.height(), corner.height());
  if (!fits || (!across.between && !down.between)) {
    Add(whole.adjusted(-1, -1, 1, 1));
    return;
  }
  for (const auto& [x, width] : across.ends) {
    for (const auto& [y, height] : down.ends) Add(QRect(x, y, width, height));
  }
  std::vector<QRectF> bands;
  if (across.between) {
    const auto [left, right] = *across.between;
    bands.emplace_back(QPointF(left, placed.top()), QPointF(right, placed.bottom()));
  }
  if (down.between) {
    const auto [top, bottom] = *down.between;
    for (std::size_t end = 0; end < across.ends.size(); ++end) {
      const auto [x, width] = across.ends[end];
      const qreal left = end == 0 ? placed.left() : x;
      const qreal right = end + 1 == across.ends.size() ? placed.right() : x + width;
      bands.emplace_back(QPointF(left, top), QPointF(right, bottom));
    }
  }
  // As Paint does: the fill reaches the middle of the border's stroke, which lies over it.
  const QRectF filled = local_.mapRect(Inset(border / 2));
  for (const QRectF& band : bands) Fill(band.intersected(filled), look_.color);
  if (border <= 0) return;
  const QRectF inner = local_.mapRect(Inset(border));
  const std::array ring{QRectF(placed.topLeft(), QPointF(placed.right(), inner.top())),
                        QRectF(QPointF(placed.left(), inner.bottom()), placed.bottomRight()),
                        QRectF(QPointF(placed.left(), inner.top()), inner.bottomLeft()),
                        QRectF(inner.topRight(), QPointF(placed.right(), inner.bottom()))};
  for (const QRectF& band : bands) {
    for (const QRectF& side : ring) Fill(band.intersected(side), look_.border_color);
  }
}

void BoxPieces::Draw(QPainter& painter) const {
  for (const Piece& piece : pieces_) painter.drawImage(piece.at, piece.image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (const auto& [area, color] : fills_) painter.fillRect(area, color);
}

std::size_t BoxPieces::Bytes() const {
  std::size_t bytes = sizeof(*this) + fills_.size() * sizeof(fills_.front());
  for (const Piece& piece : pieces_) bytes += sizeof(piece) + piece.image.sizeInBytes();
  return bytes;
}

QRectF BoxPieces::Inset(qreal by) const { return look_.area.adjusted(by, by, -by, -by); }

void BoxPieces::Fill(const QRectF& area, const QColor& color) {
  if (!area.isEmpty()) fills_.emplace_back(area, color);
}

void BoxPieces::Add(const QRect& area) {
  const auto paint = [&](QPainter& painter) {
    painter.setTransform(local_ * QTransform::fromTranslate(-area.left(), -area.top()));
    look_.Paint(painter);
  };
  pieces_.push_back({Painted(area.size().expandedTo({1, 1}), paint), area.topLeft()});
}

}  // namespace tavlora
