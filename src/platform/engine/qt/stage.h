#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/object.h"

class QImage;
class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickRenderControl;
class QQuickWindow;
class QRect;

namespace tavlora {

class AnimationClock;
class Host;

// The window, or its off-screen stand-in, with the items on it.
class Stage {
 public:
  explicit Stage(bool off_screen);
  ~Stage();
  static Stage& Get() { return *current_; }

  void ShowWindow(bool beside);
  QQuickWindow& window() const { return *window_; }
  QQuickItem& root() const { return *root_; }
  // The 540 by 960 units that are scaled into the window.
  QQuickItem& surface() const { return *surface_; }
  Object Layer(const char* name) const;

  void Precompile(std::string_view template_name);
  // The parent owns the new item.
  QQuickItem* Create(std::string_view template_name, QQuickItem& parent);
  // Items are deleted between frames, when nothing of theirs is on the stack.
  void Destroy(QQuickItem& item) { destroyed_.push_back(&item); }
  bool IsDestroyed(const QQuickItem* item) const;
  void DeleteDestroyed();

  // Brings layouts and animations up to date, as drawing a frame would.
  void Settle();
  QImage Grab();
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }

 private:
  void SetUpQml();
  void PlaceBeside(const QRect& desk);
  void WatchFocus();
  QQuickItem* CreateFrom(QQmlComponent& component, QQuickItem& parent);

  static inline Stage* current_ = nullptr;

  std::unique_ptr<AnimationClock> animation_clock_;
  std::unique_ptr<Host> host_;
  std::vector<std::string> warnings_;
  std::unique_ptr<QQmlEngine> qml_;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> templates_;
  std::unique_ptr<QQuickRenderControl> off_screen_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* root_ = nullptr;
  QQuickItem* surface_ = nullptr;
  std::vector<QQuickItem*> destroyed_;
  bool in_front_ = true;
};

}  // namespace tavlora
