/*
 * Reads and drives what the stage shows: it lists the visible items that have an object name,
 * finds one by a path of names, and taps it through mouse events sent to the window. Survey and
 * Topmost share one list, made after the stage has settled and kept in drawing order, so a search
 * from its end meets the uppermost match first. A Stage has to exist before these calls.
 */
#include "platform/engine/screen.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <algorithm>

#include "platform/engine/clock.h"
#include "platform/engine/qt/item_access.h"
#include "platform/engine/qt/stage.h"

namespace tavlora {
namespace {

// Puts a parent ahead of its children and goes through siblings by z. The sort has to be stable,
// since siblings of equal z are drawn in child order. An invisible item takes its whole subtree
// out.
void CollectActive(const QQuickItem& parent, std::vector<QQuickItem*>& named) {
  QList<QQuickItem*> children = parent.childItems();
  if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
  }
  for (QQuickItem* child : std::as_const(children)) {
    if (!child->isVisible()) continue;
    if (!child->objectName().isEmpty()) named.push_back(child);
    CollectActive(*child, named);
  }
}

// In the order in which they are drawn.
std::vector<QQuickItem*> NamedActiveItems() {
  Stage::Get().Settle();
  std::vector<QQuickItem*> named;
  for (const QQuickItem* layer : Stage::Get().surface().childItems()) CollectActive(*layer, named);
  return named;
}

// The last name must be the item's own; the others are sought upward through its ancestors, which
// may have further items between them. So "a/c" matches a c inside a b inside an a.
bool Matches(const QQuickItem* item, QStringList path) {
  if (item->objectName() != path.last()) return false;
  path.removeLast();
  while (!path.isEmpty() && (item = item->parentItem())) {
    if (item->objectName() == path.last()) path.removeLast();
  }
  return path.isEmpty();
}

std::string ShownText(const QQuickItem& item) {
  // A password field shows dots, not its text.
  const QVariant shown = item.property("displayText");
  return (shown.isValid() ? shown : item.property("text")).toString().toStdString();
}

Screen::Sighting Sight(const QQuickItem& item) {
  const QRect rect = item.mapRectToItem(&Stage::Get().surface(), item.boundingRect()).toRect();
  return {item.objectName().toStdString(),
          ShownText(item),
          {rect.x(), rect.y(), rect.width(), rect.height()},
          item.property("tappable").toBool()};
}

// Works outward from the innermost list, measuring again after each shift. An item whose centre
// shows stays put, as Tap aims at the centre. In a list 400 high, an item from 500 to 560 shifts
// contentY by 560 - 400 = 160 and ends flush with the bottom; one with its top at -80 shifts it by
// -80.
void ScrollIntoView(const QQuickItem& item) {
  for (QQuickItem* list = item.parentItem(); list; list = list->parentItem()) {
    if (!list->inherits("QQuickFlickable")) continue;
    const QRectF rect = item.mapRectToItem(list, item.boundingRect());
    if (rect.center().y() > 0 && rect.center().y() < list->height()) continue;
    const double shift = rect.top() < 0 ? rect.top() : rect.bottom() - list->height();
    list->setProperty("contentY", list->property("contentY").toDouble() + shift);
  }
}

// The buttons held are those after the event, hence none for a release. The timestamp is the
// engine's clock in milliseconds.
void SendMouse(QEvent::Type type, QPointF point, Qt::MouseButtons held) {
  QMouseEvent event(type, point, point, Qt::LeftButton, held, Qt::NoModifier);
  event.setTimestamp(qRound64(Clock::RealNow() * 1000));
  QCoreApplication::sendEvent(&Stage::Get().window(), &event);
}

}  // namespace

void Screen::Resize(int width, int height) {
  QQuickWindow& window = Stage::Get().window();
  window.resize(width, height);
  window.contentItem()->setSize(window.size());
}

bool Screen::Capture(const std::filesystem::path& file) {
  const QImage image = Stage::Get().Grab().convertToFormat(QImage::Format_RGB888);
  return image.save(ToQt(file.string()), "PNG");
}

void Screen::Draw() { Stage::Get().Grab(); }

std::vector<Screen::Sighting> Screen::Survey() {
  std::vector<Sighting> sightings;
  for (const QQuickItem* item : NamedActiveItems()) sightings.push_back(Sight(*item));
  return sightings;
}

Object Screen::Topmost(std::string_view path) {
  const QStringList names = ToQt(path).split('/');
  const std::vector<QQuickItem*> items = NamedActiveItems();
  const auto topmost = std::find_if(items.rbegin(), items.rend(),
                                    [&names](QQuickItem* item) { return Matches(item, names); });
  return ObjectOf(topmost == items.rend() ? nullptr : *topmost);
}

std::string Screen::TextOf(const Object& object) {
  const QQuickItem* item = ItemOf(object);
  return item ? ShownText(*item) : "";
}

void Screen::Tap(const Object& object) {
  const QQuickItem* item = ItemOf(object);
  if (!item) return;
  ScrollIntoView(*item);
  // Taken after the scrolling, which may have moved the item. The window decides who gets the
  // press, so an item lying on top can take it.
  const QPointF point = item->mapToScene(item->boundingRect().center());
  SendMouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
  SendMouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
}

void Screen::PressBack() { QMetaObject::invokeMethod(&Stage::Get().root(), "back"); }
void Screen::Shake() { QMetaObject::invokeMethod(&Stage::Get().root(), "shake"); }

}  // namespace tavlora
