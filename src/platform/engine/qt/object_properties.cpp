// Object: an item's own properties and signals.

#include <QColor>
#include <QMetaProperty>
#include <QVector3D>

#include "platform/engine/engine.h"
#include "platform/engine/qt/item_access.h"

namespace tavlora {
namespace {

// Carries one signal of its parent item into the frame loop.
class Relay : public QObject {
  Q_OBJECT

 public:
  // A child of the item, so it goes when the item does.
  Relay(QQuickItem& item, Action action) : QObject(&item), action_(std::move(action)) {}

 public slots:
  // The action waits for the frame loop. By then the relay may be gone, through Off or with its
  // item, or the item may be hidden; in these cases the action is dropped.
  void Fire() {
    Engine::Post([relay = QPointer(this)] {
      if (!relay || !ObjectOf(static_cast<QQuickItem*>(relay->parent())).IsActive()) return;
      // A copy, since the action may remove its own relay.
      const Action action = relay->action_;
      action();
    });
  }

 private:
  Action action_;
};

QVariant ToVariant(const std::string& text) { return ToQt(text); }
QVariant ToVariant(Color c) { return QColor::fromRgbF(c.r, c.g, c.b, c.a); }
QVariant ToVariant(Vec3 v) { return QVector3D(v.x, v.y, v.z); }
QVariant ToVariant(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list.append(ToQt(text));
  return list;
}
// Takes the types that have no overload of their own above.
QVariant ToVariant(auto number) { return number; }

void Assign(std::string& text, const QVariant& from) { text = from.toString().toStdString(); }
void Assign(Color& color, const QVariant& from) {
  const auto c = from.value<QColor>();
  color = {c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}
void Assign(Vec3& vector, const QVariant& from) {
  const auto v = from.value<QVector3D>();
  vector = {v.x(), v.y(), v.z()};
}
// Adds to the end, so Read returns the property's list alone when the value it was given holds an
// empty one.
void Assign(std::vector<std::string>& texts, const QVariant& from) {
  for (const QString& text : from.value<QStringList>()) texts.push_back(text.toStdString());
}
// A variant that cannot be converted gives the type's default, such as 0.
template <class Number>
void Assign(Number& number, const QVariant& from) {
  number = from.value<Number>();
}

[[noreturn]] void ThrowLacks(const QQuickItem& item, const std::string& member) {
  throw SceneError("the object \"" + item.objectName().toStdString() + "\" has no " + member);
}

// Finds declared properties, inherited ones included, but none added to the item at run time.
QMetaProperty PropertyOf(const QQuickItem& item, const char* name) {
  const int index = item.metaObject()->indexOfProperty(name);
  if (index < 0) ThrowLacks(item, std::string("property ") + name);
  return item.metaObject()->property(index);
}

}  // namespace

// Does nothing once the object is destroyed, but makes what a Later stands for. A missing property
// throws, and so does a refused write, as when the property is read-only or the value does not
// convert.
void Object::Set(const char* property, const Value& value) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  const QVariant variant = std::visit([](const auto& held) { return ToVariant(held); }, value);
  if (!PropertyOf(*item, property).write(item, variant)) {
    ThrowLacks(*item, std::string("writable property of that type named ") + property);
  }
}

// The value passed in does two jobs: the type it holds decides what the property is converted to,
// and it is itself the answer when the object is gone.
Object::Value Object::Read(const char* property, Value value) const {
  if (const QQuickItem* item = ItemOf(*this)) {
    const QVariant variant = PropertyOf(*item, property).read(item);
    std::visit([&variant](auto& held) { Assign(held, variant); }, value);
  }
  return value;
}

void Object::On(const char* signal, const Scope& owner, Action action) const {
  QQuickItem* item = ItemOf(*this);
  if (!item) return;
  // Signals are looked up by signature, so "clicked" becomes "clicked()", and one that has no form
  // without arguments throws.
  const int index = item->metaObject()->indexOfSignal(QByteArray(signal) + "()");
  if (index < 0) ThrowLacks(*item, std::string("signal ") + signal);
  auto* relay = new Relay(*item, owner.Guard(std::move(action)));
  // Off finds the relay by this name.
  relay->setObjectName(signal);
  QObject::connect(item, item->metaObject()->method(index), relay,
                   Relay::staticMetaObject.method(Relay::staticMetaObject.indexOfSlot("Fire()")));
}

// Removes the relays of this signal whoever their owner is. An action already posted by one of
// them no longer runs. Items nested in this one keep theirs, as the search stops at direct
// children.
void Object::Off(const char* signal) const {
  if (const QQuickItem* item = ItemOf(*this)) {
    qDeleteAll(item->findChildren<Relay*>(signal, Qt::FindDirectChildrenOnly));
  }
}

}  // namespace tavlora

#include "object_properties.moc"
