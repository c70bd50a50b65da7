#include "platform/engine/qt/box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QtMath>
#include <algorithm>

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
  // Null while the box should be drawn straight: when it is turned or skewed, which would need
  // pixels for every angle, and in a frame in which it changed, as it may change in every one.
  const QImage* For(const Look& look, const QTransform& transform) {
    if (transform.type() > QTransform::TxScale) {
      image_ = QImage();
      return nullptr;
    }
    const QRectF placed = transform.mapRect(look.area).adjusted(-1, -1, 1, 1);
    origin_ = QPoint(qFloor(placed.left()), qFloor(placed.top()));
    // Where the box falls within its first pixel decides the shades of its edge.
    const QTransform local = transform * QTransform::fromTranslate(-origin_.x(), -origin_.y());
    if (!(look == look_) || local != local_) {
      look_ = look;
      local_ = local;
      image_ = QImage();
      return nullptr;
    }
    if (image_.isNull()) Draw(placed);
    return &image_;
  }

  QPoint origin() const { return origin_; }

 private:
  void Draw(const QRectF& placed) {
    image_ = QImage(qCeil(placed.right()) - origin_.x(), qCeil(placed.bottom()) - origin_.y(),
                    QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    QPainter painter(&image_);
    painter.setTransform(local_);
    look_.Paint(painter);
  }

  Look look_;
  QTransform local_;
  QImage image_;
  QPoint origin_;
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
    if (const QImage* image = raster.For(look, transform)) {
      painter.resetTransform();
      painter.drawImage(raster.origin(), *image);
      return;
    }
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
