/*
 * Walks the visible items of both layers in drawing order, with one search for both, so that a
 * later hit replaces an earlier one and the last is the topmost. A press is kept when a dialog was
 * met and the item that would take the press is not inside it.
 */
#include "platform/engine/qt/modal_guard.h"

#include <QQuickItem>
#include <algorithm>
#include <span>

#include "platform/engine/qt/item_access.h"
#include "platform/engine/qt/stage.h"

namespace tavlora {
namespace {

struct Hit {
  // The topmost dialog, and the topmost item that would take the press.
  const QQuickItem* dialog = nullptr;
  const QQuickItem* taker = nullptr;
};

class PressSearch {
 public:
  explicit PressSearch(const QPointF& point) : point_(point) {}

  // In the order in which they are drawn: the children under an item, the item, the others.
  void Visit(const QQuickItem& item, bool reachable) {
    const bool inside = item.contains(item.mapFromItem(&Stage::Get().surface(), point_));
    QList<QQuickItem*> children = item.childItems();
    // Stable, since siblings of equal z are drawn in the order they are listed.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto above =
        std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    // Children may stick out of an item that does not clip, so a point outside it can still reach
    // them.
    const bool children_reachable = reachable && (inside || !item.clip());
    VisitAll({children.begin(), above}, children_reachable);
    // Counts wherever the point lies, since a dialog also keeps presses outside itself.
    if (item.property("modal").toBool()) hit_.dialog = &item;
    if (reachable && inside && item.isEnabled() && (item.acceptedMouseButtons() & Qt::LeftButton)) {
      hit_.taker = &item;
    }
    VisitAll({above, children.end()}, children_reachable);
  }

  const Hit& hit() const { return hit_; }

 private:
  void VisitAll(std::span<QQuickItem* const> items, bool reachable) {
    for (const QQuickItem* item : items) {
      if (item->isVisible()) Visit(*item, reachable);
    }
  }

  QPointF point_;
  Hit hit_;
};

// A null item is within nothing, so a press that no item would take is kept too.
bool IsWithin(const QQuickItem* item, const QQuickItem* ancestor) {
  for (; item; item = item->parentItem()) {
    if (item == ancestor) return true;
  }
  return false;
}

}  // namespace

bool DialogTakesPress(const QPointF& point) {
  PressSearch search(point);
  for (const char* layer : {"SceneLayer", "LastingLayer"}) {
    if (const QQuickItem* item = ItemOf(Stage::Get().Layer(layer)); item && item->isVisible()) {
      search.Visit(*item, true);
    }
  }
  const Hit& hit = search.hit();
  return hit.dialog && !IsWithin(hit.taker, hit.dialog);
}

}  // namespace tavlora
