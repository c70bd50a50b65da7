// Object: identity, search, copies and destruction.

#include "platform/engine/lifecycle.h"
#include "platform/engine/qt/item_access.h"
#include "platform/engine/qt/stage.h"

namespace tavlora {
namespace {

// Walks what lies inside `root`, nearest first, until `stop` says so.
template <class Stop>
QQuickItem* Search(QQuickItem* root, Stop stop) {
  if (!root) return nullptr;
  std::vector<QQuickItem*> queue{root};
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const QList<QQuickItem*> children = queue[next]->childItems();
    for (QQuickItem* child : children) {
      if (stop(child)) return child;
      queue.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

QQuickItem* ItemAccess::Item(const Object& object) {
  QQuickItem* item = object.link_ ? object.link_->item.data() : nullptr;
  return item && !Stage::Get().IsDestroyed(item) ? item : nullptr;
}

Object ItemAccess::Wrap(QQuickItem* item) {
  Object object;
  if (item) object.link_ = std::make_shared<const Object::Link>(Object::Link{item});
  return object;
}

Object::operator bool() const { return ItemOf(*this) != nullptr; }
bool Object::operator==(const Object& other) const { return ItemOf(*this) == ItemOf(other); }

std::string Object::Name() const { return Get<std::string>("objectName"); }
void Object::SetName(std::string_view name) const { Set("objectName", std::string(name)); }

std::string Object::Tag() const {
  const QQuickItem* item = ItemOf(*this);
  return item ? item->property("tag").toString().toStdString() : "";
}

Object Object::Find(std::string_view path) const {
  Object found = TryFind(path);
  if (found) return found;
  throw SceneError("there is no object \"" + std::string(path) + "\" in \"" + Name() + "\"");
}

Object Object::TryFind(std::string_view path) const {
  QQuickItem* item = ItemOf(*this);
  for (const QString& name : ToQt(path).split('/')) {
    item = Search(item, [&name](const QQuickItem* candidate) {
      return candidate->objectName() == name && !Stage::Get().IsDestroyed(candidate);
    });
  }
  return ObjectOf(item);
}

std::vector<Object> Object::FindTagged(std::string_view tag) const {
  std::vector<Object> found;
  Search(ItemOf(*this), [&](QQuickItem* item) {
    if (const Object object = ObjectOf(item); object.Tag() == tag) found.push_back(object);
    return false;
  });
  return found;
}

Object Object::Parent() const {
  const QQuickItem* item = ItemOf(*this);
  return ObjectOf(item ? item->parentItem() : nullptr);
}

std::vector<Object> Object::Children() const {
  std::vector<Object> children;
  if (const QQuickItem* item = ItemOf(*this)) {
    for (QQuickItem* child : item->childItems()) {
      if (const Object object = ObjectOf(child)) children.push_back(object);
    }
  }
  return children;
}

Object Object::Instantiate(std::string_view template_name) const {
  QQuickItem* parent = ItemOf(*this);
  return ObjectOf(parent ? Stage::Get().Create(template_name, *parent) : nullptr);
}

void Object::Destroy() const {
  // Hidden first, so that its components can still reach their objects as they are disabled.
  Hide();
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  Stage::Get().Destroy(*item);
  Lifecycle::Refresh();
}

void Object::DestroyChildren() const {
  for (const Object& child : Children()) child.Destroy();
}

bool Object::IsActive() const {
  const QQuickItem* item = ItemOf(*this);
  return item && item->isVisible();
}

void Object::SetActive(bool active) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  const bool was_active = item->isVisible();
  item->setVisible(active);
  if (item->isVisible() != was_active) Lifecycle::Refresh();
}

}  // namespace tavlora
