#pragma once

#include <QImage>
#include <QPainter>

namespace tavlora {

// A transparent image with what `paint` draws on it. A painter leaves its engine, kilobytes of it,
// in the image it painted for as long as that image lives, so it paints through a stand-in over
// the same pixels, which takes the engine with it.
template <class Paint>
QImage Painted(QSize size, Paint&& paint) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QImage stand_in(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                    image.format());
    QPainter painter(&stand_in);
    paint(painter);
  }
  return image;
}

}  // namespace tavlora
