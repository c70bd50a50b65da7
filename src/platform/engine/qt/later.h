#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <functional>
#include <vector>

#include "platform/engine/object.h"

namespace tavlora {

// Stands in a scene for what it makes when that is first needed, and keeps it from then on:
//
//   Later { objectName: "WinPopup"; ResultCard { objectName: "WinPopup" } }
//
// It bears the name of what it makes, and hands the name over once that is made.
class Later : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* content MEMBER content_)
  // For the scene's own bindings to what it has made, which are null until then.
  Q_PROPERTY(QQuickItem* made READ Made NOTIFY madeChanged)
  Q_CLASSINFO("DefaultProperty", "content")

 public:
  Later();

  // Null until it is made.
  QQuickItem* Made() const { return made_; }
  QQuickItem& Make();
  // Runs as soon as it is made, at once when it already is.
  void WhenMade(std::function<void(const Object&)> wiring);

 signals:
  void madeChanged();

 private:
  QQuickItem& Create();
  void FillParent();

  QQmlComponent* content_ = nullptr;
  QPointer<QQuickItem> made_;
  std::vector<std::function<void(const Object&)>> wirings_;
};

// What a handle on `item` stands for: what a Later has made, or the item itself.
QQuickItem* Resolved(QQuickItem* item);

}  // namespace tavlora
