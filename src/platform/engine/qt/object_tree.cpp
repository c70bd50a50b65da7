// Object: identity, search, copies and destruction.

#include "platform/engine/lifecycle.h"
#include "platform/engine/qt/item_access.h"
#include "platform/engine/qt/later.h"
#include "platform/engine/qt/stage.h"

namespace tavlora {
namespace {

// Walks what lies inside `root`, nearest first, until `stop` says so.
template <class Stop>
QQuickItem* Search(QQuickItem* root, Stop stop) {
  // The root itself is not tested.
  if (!root) return nullptr;
  std::vector<QQuickItem*> queue{root};
  // Goes by index, since the queue grows during the walk and may move in memory.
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

// Null for an empty handle, for an item Qt has deleted, and for one the stage already counts as
// destroyed. Otherwise a Later that has made its item gives that item.
QQuickItem* ItemAccess::Peek(const Object& object) {
  QQuickItem* item = object.link_ ? object.link_->item.data() : nullptr;
  return item && !Stage::Get().IsDestroyed(item) ? Resolved(item) : nullptr;
}

QQuickItem* ItemAccess::Item(const Object& object) {
  QQuickItem* item = Peek(object);
  // Peek has already passed through a Later that is made, so one met here is still unmade.
  auto* later = qobject_cast<Later*>(item);
  return later ? &later->Make() : item;
}

Object ItemAccess::Wrap(QQuickItem* item) {
  Object object;
  if (item) object.link_ = std::make_shared<const Object::Link>(Object::Link{item});
  return object;
}

Object::operator bool() const { return PeekOf(*this) != nullptr; }
// A handle on a Later equals one on what it made. Two handles that lead to nothing are equal as
// well.
bool Object::operator==(const Object& other) const { return PeekOf(*this) == PeekOf(other); }

std::string Object::Name() const {
  const QQuickItem* item = PeekOf(*this);
  return item ? item->objectName().toStdString() : "";
}

void Object::SetName(std::string_view name) const { Set("objectName", std::string(name)); }

std::string Object::Tag() const {
  const QQuickItem* item = PeekOf(*this);
  return item ? item->property("tag").toString().toStdString() : "";
}

Object Object::Find(std::string_view path) const {
  Object found = TryFind(path);
  if (found) return found;
  throw SceneError("there is no object \"" + std::string(path) + "\" in \"" + Name() + "\"");
}

// Each part may lie at any depth inside the one before: "A/B" takes the nearest A, then the
// nearest B inside it. Another A is not tried when that one has no B. A part that is not found
// leaves an empty handle, in which the remaining parts find nothing. A Later on the way is made,
// as the search has to go inside it, but one found last is left as it is.
Object Object::TryFind(std::string_view path) const {
  Object found = *this;
  for (const QString& name : ToQt(path).split('/')) {
    found = ObjectOf(Search(ItemOf(found), [&name](const QQuickItem* candidate) {
      // Passes over destroyed items, so that a new one of the same name is found instead.
      return candidate->objectName() == name && !Stage::Get().IsDestroyed(candidate);
    }));
  }
  return found;
}

std::vector<Object> Object::FindTagged(std::string_view tag) const {
  std::vector<Object> found;
  // Looks without making anything, and goes through the whole tree, as the answer is never to
  // stop.
  Search(PeekOf(*this), [&](QQuickItem* item) {
    if (const Object object = ObjectOf(item); object.Tag() == tag) found.push_back(object);
    return false;
  });
  return found;
}

Object Object::Parent() const {
  const QQuickItem* item = PeekOf(*this);
  QQuickItem* parent = item ? item->parentItem() : nullptr;
  // What a Later made is its parent's own.
  return ObjectOf(qobject_cast<Later*>(parent) ? parent->parentItem() : parent);
}

std::vector<Object> Object::Children() const {
  std::vector<Object> children;
  if (const QQuickItem* item = ItemOf(*this)) {
    for (QQuickItem* child : item->childItems()) {
      // Leaves out children that are destroyed but still in the tree.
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
  // Looked up after hiding, since components disabled by it may have destroyed the object
  // themselves.
  QQuickItem* item = PeekOf(*this);
  if (!item) return;
  // The Later goes along with what it made, or it would stay behind with nothing to stand for.
  if (qobject_cast<Later*>(item->parentItem())) item = item->parentItem();
  Stage::Get().Destroy(*item);
  Lifecycle::Refresh();
}

void Object::Make() const { ItemOf(*this); }

// An unmade Later keeps the wiring until it is made, a living object gets it now, and for a
// destroyed one it never runs.
void Object::WhenMade(std::function<void(const Object&)> wiring) const {
  if (auto* later = qobject_cast<Later*>(PeekOf(*this))) return later->WhenMade(std::move(wiring));
  if (*this) wiring(*this);
}

void Object::DestroyChildren() const {
  // Children gives a list of its own, so destroying items does not disturb the loop.
  for (const Object& child : Children()) child.Destroy();
}

bool Object::IsActive() const {
  const QQuickItem* item = PeekOf(*this);
  // False as well when an ancestor is hidden, since isVisible takes the parents into account.
  return item && item->isVisible();
}

void Object::SetActive(bool active) const {
  // Only what is shown needs to be made.
  QQuickItem* item = active ? ItemOf(*this) : PeekOf(*this);
  if (!item) return;
  const bool was_active = item->isVisible();
  item->setVisible(active);
  // Showing an item under a hidden parent changes nothing on show, so there is nothing to refresh.
  if (item->isVisible() != was_active) Lifecycle::Refresh();
}

}  // namespace tavlora
