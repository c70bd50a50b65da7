#include "platform/engine/qt/box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QtMath>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace tavlora {
namespace {

struct Look {
  QRectF area;
  QColor color;
  qreal radius = 0;
  QColor border_color;
  qreal border_width = 0;

  bool operator==(const Look&) const = default;

  void Paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(border_width > 0 ? QPen(border_color, border_width) : QPen(Qt::NoPen));
    const qreal inset = border_width / 2;
    const qreal corner = std::min({radius, area.width() / 2, area.height() / 2}) - inset;
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), corner, corner);
  }
};

// Filling the soft edges of a curve takes far longer than copying the pixels it gave, and a box
// is seldom turned, so it keeps its pixels for as long as its look and its place within a pixel.
class Raster {
 public:
  // False while the box should be drawn straight: when it is turned or skewed, which would need
  // pixels for every angle, and in a frame in which it changed, as it may change in every one.
  bool Draw(QPainter& painter, const Look& look, const QTransform& transform) {
    if (transform.type() > QTransform::TxScale) {
      pieces_.clear();
      return false;
    }
    const QRectF placed = transform.mapRect(look.area).adjusted(-1, -1, 1, 1);
    const QPoint origin(qFloor(placed.left()), qFloor(placed.top()));
    // Where the box falls within its first pixel decides the shades of its edge.
    const QTransform local = transform * QTransform::fromTranslate(-origin.x(), -origin.y());
    if (!(look == look_) || local != local_) {
      look_ = look;
      local_ = local;
      pieces_.clear();
      return false;
    }
    if (pieces_.empty()) Keep();
    painter.resetTransform();
    painter.translate(origin);
    for (const Piece& piece : pieces_) painter.drawImage(piece.at, piece.image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [area, color] : fills_) painter.fillRect(area, color);
    return true;
  }

 private:
  struct Piece {
    QImage image;
    QPoint at;
  };

  // A box keeps only its corners, and between them it is plain fills: its colour, with its border
  // over that.
  void Keep() {
    fills_.clear();
    const QRectF placed = local_.mapRect(look_.area);
    const QRect whole = placed.toAlignedRect();
    const qreal radius = std::min({look_.radius, look_.area.width() / 2, look_.area.height() / 2});
    const QSize corner(qCeil(radius * local_.m11()) + 1, qCeil(radius * local_.m22()) + 1);
    // A border wider than the corners would reach past them into the fills between.
    const qreal border = look_.border_width;
    const bool fits = border * std::max(local_.m11(), local_.m22()) <
                      std::min(corner.width(), corner.height()) - 1;
    if (!fits || whole.width() <= 2 * corner.width() || whole.height() <= 2 * corner.height()) {
      return Add(whole.adjusted(-1, -1, 1, 1));
    }
    const QPoint far = whole.bottomRight() + QPoint(1, 1) - QPoint(corner.width(), corner.height());
    for (const int x : {whole.left(), far.x()}) {
      for (const int y : {whole.top(), far.y()}) Add(QRect({x, y}, corner));
    }
    const qreal left = whole.left() + corner.width(), right = far.x();
    const qreal top = whole.top() + corner.height(), bottom = far.y();
    const std::array bands{QRectF(QPointF(left, placed.top()), QPointF(right, placed.bottom())),
                           QRectF(QPointF(placed.left(), top), QPointF(left, bottom)),
                           QRectF(QPointF(right, top), QPointF(placed.right(), bottom))};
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

  QRectF Inset(qreal by) const { return look_.area.adjusted(by, by, -by, -by); }

  void Fill(const QRectF& area, const QColor& color) {
    if (!area.isEmpty()) fills_.emplace_back(area, color);
  }

  void Add(const QRect& area) {
    Piece& piece = pieces_.emplace_back(
        Piece{QImage(area.size().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied),
              area.topLeft()});
    piece.image.fill(Qt::transparent);
    QPainter painter(&piece.image);
    painter.setTransform(local_ * QTransform::fromTranslate(-area.left(), -area.top()));
    look_.Paint(painter);
  }

  Look look_;
  QTransform local_;
  std::vector<Piece> pieces_;
  std::vector<std::pair<QRectF, QColor>> fills_;
};

struct BoxNode : QSGRenderNode {
  RenderingFlags flags() const override { return BoundedRectRendering; }
  // With room for the soft edge.
  QRectF rect() const override { return look.area.adjusted(-1, -1, 1, 1); }

  void render(const RenderState* state) override {
    if (state->clipRegion()->isEmpty()) return;
    QPainter& painter = *static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    // The clip is in the window's coordinates, so it goes ahead of the transform.
    painter.setClipRegion(*state->clipRegion());
    painter.setOpacity(inheritedOpacity());
    const QTransform transform = matrix()->toTransform();
    if (raster.Draw(painter, look, transform)) return;
    painter.setTransform(transform);
    look.Paint(painter);
  }

  QQuickWindow* window = nullptr;
  Look look;
  Raster raster;
};

}  // namespace

Box::Box() {
  setFlag(ItemHasContents);
  for (const auto changed : {&Box::colorChanged, &Box::radiusChanged, &Box::borderColorChanged,
                             &Box::borderWidthChanged}) {
    connect(this, changed, this, &QQuickItem::update);
  }
}

QSGNode* Box::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // The scene graph owns the node.
  auto* node = old ? static_cast<BoxNode*>(old) : new BoxNode;
  node->window = window();
  node->look = {boundingRect(), color_, radius_, border_color_, border_width_};
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

}  // namespace tavlora
