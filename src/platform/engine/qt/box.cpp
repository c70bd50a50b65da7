#include "platform/engine/qt/box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QtMath>
#include <memory>
#include <utility>

#include "platform/engine/qt/box_pieces.h"

namespace tavlora {
namespace {

// A box is seldom turned, so it draws from the pieces of its look for as long as that look and
// its place within a pixel last.
class Raster {
 public:
  // False while the box should be drawn straight: when it is turned or skewed, which would need
  // pieces for every angle, and in a frame in which it changed, as it may change in every one. A
  // new box has its pieces at once, and so has one whose new look another box has drawn lately.
  bool Draw(QPainter& painter, const BoxLook& look, const QTransform& transform) {
    const bool drawn = std::exchange(drawn_, true);
    if (transform.type() > QTransform::TxScale) {
      pieces_.reset();
      return false;
    }
    const QRectF placed = transform.mapRect(look.area).adjusted(-1, -1, 1, 1);
    const QPoint origin(qFloor(placed.left()), qFloor(placed.top()));
    // Where the box falls within its first pixel decides the shades of its edge.
    const QTransform local = transform * QTransform::fromTranslate(-origin.x(), -origin.y());
    if (!(look == look_) || local != local_) {
      look_ = look;
      local_ = local;
      pieces_ = drawn ? BoxPieces::Found(look_, local_) : BoxPieces::Of(look_, local_);
      if (!pieces_) return false;
    }
    if (!pieces_) pieces_ = BoxPieces::Of(look_, local_);
    painter.resetTransform();
    painter.translate(origin);
    pieces_->Draw(painter);
    return true;
  }

 private:
  bool drawn_ = false;
  BoxLook look_;
  QTransform local_;
  std::shared_ptr<const BoxPieces> pieces_;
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
  BoxLook look;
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
