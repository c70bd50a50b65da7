#pragma once

#include <QColor>
#include <QQuickItem>

namespace tavlora {

// A rounded rectangle drawn in one stroke. The software renderer pieces its own Rectangle together
// from corners and sides, which shows seams and steps once the window is scaled.
class Box : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
  Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY radiusChanged)
  Q_PROPERTY(QColor borderColor MEMBER border_color_ NOTIFY borderColorChanged)
  Q_PROPERTY(qreal borderWidth MEMBER border_width_ NOTIFY borderWidthChanged)

 public:
  Box();

 signals:
  void colorChanged();
  void radiusChanged();
  void borderColorChanged();
  void borderWidthChanged();

 private:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

  QColor color_ = Qt::white;
  qreal radius_ = 0;
  QColor border_color_ = Qt::black;
  qreal border_width_ = 0;
};

}  // namespace tavlora
