// Object: place, size and turn.

#include "platform/engine/qt/item_access.h"
#include "platform/engine/qt/stage.h"

namespace tavlora {
namespace {

QPointF Centre(const QQuickItem& item) { return {item.width() / 2, item.height() / 2}; }

// Qt places an item by its top left corner, so half its size is taken off.
void PlaceCentre(QQuickItem& item, QPointF in_parent, double order) {
  item.setPosition(in_parent - Centre(item));
  item.setZ(order);
}

bool HasEulerAngles(const QQuickItem* item) {
  return item && item->metaObject()->indexOfProperty("eulerAngles") >= 0;
}

}  // namespace

// The centre on the surface: x to the right, z upwards, and y the stacking order among siblings.
// The order is not mapped, so it stays relative to the parent.
Vec3 Object::Position() const {
  const QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  const QPointF point = item->mapToItem(&Stage::Get().surface(), Centre(*item));
  return {point.x(), item->z(), kScreenHeight - point.y()};
}

void Object::SetPosition(Vec3 position) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  const QPointF point(position.x, kScreenHeight - position.z);
  // The surface point is mapped into the parent, whose own place, scale and turn are thereby
  // allowed for.
  PlaceCentre(*item, item->parentItem()->mapFromItem(&Stage::Get().surface(), point), position.y);
}

Vec3 Object::LocalPosition() const {
  const QQuickItem* item = ItemOf(*this);
  if (!item) return {};
  // Measured from centre to centre. An item of 40 by 20 at (90, 30) in a parent of 200 by 100 has
  // its centre at (110, 40), which is (10, -10) from (100, 50), so x is 10 and z is 10.
  const QPointF offset = item->position() + Centre(*item) - Centre(*item->parentItem());
  return {offset.x(), item->z(), -offset.y()};
}

void Object::SetLocalPosition(Vec3 position) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  PlaceCentre(*item, Centre(*item->parentItem()) + QPointF(position.x, -position.z), position.y);
}

double Object::Scale() const {
  const QQuickItem* item = ItemOf(*this);
  return item ? item->scale() : 1;
}

void Object::SetScale(double scale) const {
  if (QQuickItem* item = ItemOf(*this)) item->setScale(scale);
}

Vec3 Object::EulerAngles() const {
  if (HasEulerAngles(ItemOf(*this))) return Get<Vec3>("eulerAngles");
  // Qt turns clockwise for positive angles, so a rotation of 30 reads as z = -30.
  return {.z = -Get<double>("rotation")};
}

void Object::SetEulerAngles(Vec3 degrees) const {
  QQuickItem* item = ItemOf(*this);
  if (HasEulerAngles(item)) {
    Set("eulerAngles", degrees);
  } else if (item) {
    // A flat item can turn about one axis, so x and y are dropped.
    item->setRotation(-degrees.z);
  }
}

double Object::Opacity() const { return Get<double>("opacity"); }
void Object::SetOpacity(double opacity) const { Set("opacity", opacity); }

}  // namespace tavlora
