#include "platform/engine/qt/box.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <algorithm>

namespace tavlora {
namespace {

struct BoxNode : QSGRenderNode {
  RenderingFlags flags() const override { return BoundedRectRendering; }
  // With room for the soft edge.
  QRectF rect() const override { return area.adjusted(-1, -1, 1, 1); }

  void render(const RenderState* state) override {
    if (state->clipRegion()->isEmpty()) return;
    QPainter& painter = *static_cast<QPainter*>(
        window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
    // The clip is in the window's coordinates, so it goes ahead of the transform.
    painter.setClipRegion(*state->clipRegion());
    painter.setTransform(matrix()->toTransform());
    painter.setOpacity(inheritedOpacity());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(border_width > 0 ? QPen(border_color, border_width) : QPen(Qt::NoPen));

    const qreal inset = border_width / 2;
    const qreal corner = std::min({radius, area.width() / 2, area.height() / 2}) - inset;
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), corner, corner);
  }

  QQuickWindow* window = nullptr;
  QRectF area;
  QColor color;
  qreal radius = 0;
  QColor border_color;
  qreal border_width = 0;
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
  node->area = boundingRect();
  node->color = color_;
  node->radius = radius_;
  node->border_color = border_color_;
  node->border_width = border_width_;
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

void Box::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

}  // namespace tavlora
