#pragma once

#include <QPointer>
#include <QQuickItem>
#include <string_view>

#include "platform/engine/object.h"

namespace tavlora {

struct Object::Link {
  QPointer<QQuickItem> item;
};

// The platform's way between handles and Qt's items.
struct ItemAccess {
  // Makes what a Later stands for.
  static QQuickItem* Item(const Object& object);
  // Leaves a Later as it is.
  static QQuickItem* Peek(const Object& object);
  static Object Wrap(QQuickItem* item);
};

// Null once the object is destroyed.
inline QQuickItem* ItemOf(const Object& object) { return ItemAccess::Item(object); }
inline QQuickItem* PeekOf(const Object& object) { return ItemAccess::Peek(object); }
inline Object ObjectOf(QQuickItem* item) { return ItemAccess::Wrap(item); }

inline QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavlora
