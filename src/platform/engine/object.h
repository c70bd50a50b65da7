#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/ref.h"

namespace tavlora {

class Component;

// A scene lacks what the code expects of it. The message names it.
struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A weak handle on one item of a scene. Once that is gone, changes do nothing and reads give
// defaults. Const methods change the item, never which item is meant.
class Object {
 public:
  using Value = std::variant<bool, int, double, std::string, Color, Vec3, std::vector<std::string>>;

  Object() = default;
  explicit operator bool() const;
  bool operator==(const Object& other) const;

  std::string Name() const;
  void SetName(std::string_view name) const;
  std::string Tag() const;

  // The nearest object of that name inside this one ("A/B": B inside A); a SceneError without one.
  Object Find(std::string_view path) const;
  Object TryFind(std::string_view path) const;
  // name_0, name_1 and so on.
  template <class T, std::size_t N>
  std::array<T, N> FindEach(std::string_view name) const;
  std::vector<Object> FindTagged(std::string_view tag) const;
  Object Parent() const;
  std::vector<Object> Children() const;

  // A new copy of a template, named by its path below scenes/ ("menu/FriendRow"), as last child.
  Object Instantiate(std::string_view template_name) const;
  // Its components end at once, as do those of everything inside it.
  void Destroy() const;

  // A scene may leave an object to be made when it is first needed (a Later in its file): when it
  // is shown or looked into. What lies inside it is looked up, and found missing, only then.
  void Make() const;
  // Runs `wiring` on the object once it is made; at once if it is.
  void WhenMade(std::function<void(const Object&)> wiring) const;
  void DestroyChildren() const;

  // Whether it is on screen: shown, and inside nothing that is hidden.
  bool IsActive() const;
  void SetActive(bool active) const;
  void Show() const { SetActive(true); }
  void Hide() const { SetActive(false); }

  // Of its centre: on the screen, or from its parent's centre.
  Vec3 Position() const;
  void SetPosition(Vec3 position) const;
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position) const;
  double Scale() const;
  void SetScale(double scale) const;
  // The item's `eulerAngles`. One that has none turns by z alone, anticlockwise on the screen.
  Vec3 EulerAngles() const;
  void SetEulerAngles(Vec3 degrees) const;
  double Opacity() const;
  void SetOpacity(double opacity) const;

  // A material is a named look; a white tint leaves it as it is.
  std::string Material() const { return Get<std::string>("material"); }
  void SetMaterial(std::string name) const { Set("material", std::move(name)); }
  void SetTint(Color tint) const { Set("tint", tint); }

  // Whether Input::RayCast can hit it. Off until it is switched on.
  bool HasCollider() const;
  void SetCollider(bool enabled) const;

  // The item's own properties and signals; a SceneError when it has none of that name. A signal
  // is handled in the next frame, if the object is still active then.
  void Set(const char* property, const Value& value) const;
  template <class T>
  T Get(const char* property) const;
  void On(const char* signal, const Scope& owner, Action action) const;
  void Off(const char* signal) const;

  // Makes a component as T(*this, arguments...). It lives until the object is destroyed.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) const;
  // Makes the object first, since its component may come only then.
  template <class T>
  Ref<T> GetComponent() const;

 private:
  friend struct ItemAccess;
  struct Link;

  // Fills `value`, which comes in as the default of the wanted type.
  Value Read(const char* property, Value value) const;
  void Adopt(std::shared_ptr<Component> component) const;
  std::vector<Component*> Components() const;

  std::shared_ptr<const Link> link_;
};

template <class T, std::size_t N>
std::array<T, N> Object::FindEach(std::string_view name) const {
  std::array<T, N> found;
  for (std::size_t i = 0; i < N; ++i) found[i] = Find(std::string(name) + "_" + std::to_string(i));
  return found;
}

template <class T>
T Object::Get(const char* property) const {
  return std::get<T>(Read(property, T{}));
}

template <class T, class... Arguments>
T& Object::Add(Arguments&&... arguments) const {
  const auto component = std::make_shared<T>(*this, std::forward<Arguments>(arguments)...);
  Adopt(component);
  return *component;
}

template <class T>
Ref<T> Object::GetComponent() const {
  Make();
  for (Component* component : Components()) {
    if (auto* match = dynamic_cast<T*>(component)) return match;
  }
  return {};
}

}  // namespace tavlora
