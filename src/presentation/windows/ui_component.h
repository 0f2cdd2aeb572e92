#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/systems.h"
#include "presentation/windows/ui_base_component.h"

namespace ObelModel {

/// The window manager. It makes a window on first use, puts it on its layer under "Global/UIRoot", and keeps it by
/// the name of its class, shown or hidden, until it is removed.
class UIComponent final : public Component {
 public:
  using Window = std::shared_ptr<UIBaseComponent>;

  /// Null before the manager wakes.
  static std::shared_ptr<UIComponent> Instance();

  void Awake();

  /// Makes or reuses the window, brings it to the front and runs its own `Reveal`. A `Page` first hides all others
  /// but those on `Top`; a `Window` or `Weiget` hides the others on `Window`. Null, with a logged error, on failure.
  ///
  /// `layer` overrides where a new window is put. With `isMutiple` every call gives another window, from the pool,
  /// which the manager does not keep: its caller hides and disposes it.
  template <std::derived_from<UIBaseComponent> T>
  Task<std::shared_ptr<T>> Reveal(Value param = nullptr, bool isMutiple = false, UILayer layer = UILayer::None) {
    co_return std::dynamic_pointer_cast<T>(co_await Reveal(TypeOf<T>(), param, isMutiple, layer));
  }
  Task<Window> Reveal(const Type& type, Value param, bool isMutiple, UILayer layer);

  /// Null when the window is not open, is already deactivated, or has been removed because of `DestoryOnHide`.
  template <std::derived_from<UIBaseComponent> T>
  Task<std::shared_ptr<T>> Hide() {
    co_return std::dynamic_pointer_cast<T>(co_await Hide(TypeOf<T>()));
  }
  Task<Window> Hide(const Type& type);
  /// Hides the windows of the layer `Window`.
  void HideAllWindow();

  /// Null when the window is not open.
  template <std::derived_from<UIBaseComponent> T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(Get(TypeOf<T>()));
  }
  Window Get(const Type& type) const { return Find(type.Name()); }

  /// Whether the window is open and shown.
  template <std::derived_from<UIBaseComponent> T>
  bool IsActive() const {
    return IsActive(TypeOf<T>());
  }
  bool IsActive(const Type& type) const;

  static void Describe(TypeBuilder<UIComponent>& type);

 private:
  Window Find(const std::string& name) const;
  Task<Window> CreateUI(const Type& type, bool isMutiple, UILayer layer);
  void RevealRules(const UIBaseComponent& ui);
  /// Hides the open windows, other than `spared`, for whose layer `isHidden` holds.
  void HideAll(bool (*isHidden)(UILayer), const UIBaseComponent* spared = nullptr);
  Task<Window> Hide(std::string name);
  void Remove(const Window& window);

  /// In the order in which they were made.
  std::vector<Window> _uis;
  std::map<UILayer, Ref<SceneObject>> _uiLayers;
};

class UIComponentAwakeSystem final : public ObjectSystem<UIComponentAwakeSystem, AwakeSystem<UIComponent>> {
  void Awake(UIComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
