/*
 * Puts off making part of a scene until a handle needs it. Make creates the item, fits the Later
 * to its parent, shows it and then runs the wirings that WhenMade has gathered. From then on
 * Resolved leads from the Later to the item.
 */
#include "platform/engine/qt/later.h"

#include <QQmlContext>

#include "platform/engine/lifecycle.h"
#include "platform/engine/qt/item_access.h"

namespace tavlora {

Later::Later() { setVisible(false); }

QQuickItem& Later::Make() {
  if (made_) return *made_;
  QQuickItem& made = Create();
  FillParent();
  // Stacked among the Later's neighbours as it would be among its own.
  setZ(made.z());
  // Both would bear the name otherwise, and a search from the outside in meets the Later first.
  setObjectName({});
  setVisible(true);
  emit madeChanged();
  const Object object = ObjectOf(&made);
  Lifecycle::WakeTogether([&] {
    // The list is emptied first; a wiring added meanwhile runs at once, as made_ is already set.
    for (const auto& wiring : std::exchange(wirings_, {})) wiring(object);
  });
  return made;
}

void Later::WhenMade(std::function<void(const Object&)> wiring) {
  if (made_) return wiring(ObjectOf(made_));
  wirings_.push_back(std::move(wiring));
}

QQuickItem& Later::Create() {
  const std::string name = objectName().toStdString();
  QObject* object =
      content_ && content_->isReady() ? content_->beginCreate(qmlContext(this)) : nullptr;
  if (!object) throw SceneError("\"" + name + "\" has nothing to make");
  object->setParent(this);
  made_ = qobject_cast<QQuickItem*>(object);
  // The parent comes before completeCreate, so that bindings to `parent` find it.
  if (made_) made_->setParentItem(this);
  content_->completeCreate();
  if (!made_) throw SceneError("\"" + name + "\" makes no item");
  if (made_->objectName().isEmpty()) made_->setObjectName(ToQt(name));
  if (made_->objectName() != ToQt(name)) {
    throw SceneError("\"" + name + "\" makes \"" + made_->objectName().toStdString() + "\"");
  }
  return *made_;
}

// So that what it makes is laid out as if it were its parent's own.
void Later::FillParent() {
  QQuickItem* parent = parentItem();
  if (!parent) return;
  setPosition({0, 0});
  setSize(parent->size());
  connect(parent, &QQuickItem::widthChanged, this, [this, parent] { setWidth(parent->width()); });
  connect(parent, &QQuickItem::heightChanged, this,
          [this, parent] { setHeight(parent->height()); });
}

// Null stays null, and an unmade Later comes back as itself.
QQuickItem* Resolved(QQuickItem* item) {
  const auto* later = qobject_cast<Later*>(item);
  return later && later->Made() ? later->Made() : item;
}

}  // namespace tavlora
