/*
 * Makes windows, finds them again by class name, and decides which others must go when one is
 * shown. `Reveal` looks a window up or has `CreateUI` build it, applies `RevealRules` and then
 * runs the window's own `Reveal`. The ways of hiding end in `Hide` by name, which either
 * deactivates the window and keeps it or passes it to `Remove`. `_uis` holds the single windows,
 * and those made with `isMutiple` stay outside it, so neither lookup nor hiding by rule reaches
 * them. `Awake` must run first, because it fills the layer table.
 */
#include "presentation/windows/ui_component.h"

#include "engine/assets/catalogue.h"
#include "framework/entities/service.h"
#include "framework/game.h"
#include "framework/helpers/scene_object_helper.h"
#include "framework/log.h"
#include "presentation/assets/addressable_component.h"

namespace ObelModel {
namespace {

bool IsWindowLayer(UILayer layer) { return layer == UILayer::Window; }
bool IsBelowTop(UILayer layer) { return layer != UILayer::Top; }

}  // namespace

std::shared_ptr<UIComponent> UIComponent::Instance() { return Service<UIComponent>::Instance(); }

void UIComponent::Awake() {
  Service<UIComponent>::Instance() = Share(*this);
  const Ref<SceneObject> uiRoot = GlobalObject()->FindChild("UIRoot");
  _uiLayers = {{UILayer::None, uiRoot},
               {UILayer::Page, uiRoot->FindChild("PageRoot")},
               {UILayer::Window, uiRoot->FindChild("WindowRoot")},
               {UILayer::Weiget, uiRoot->FindChild("WeigetRoot")},
               {UILayer::Top, uiRoot->FindChild("TopRoot")}};
}

Task<UIComponent::Window> UIComponent::Reveal(const Type& type, Value param, bool isMutiple, UILayer layer) try {
  Window window = isMutiple ? nullptr : Get(type);
  if (!window) {
    window = co_await CreateUI(type, isMutiple, layer);
    if (!window) co_return nullptr;
    // Looked up again because another call may have registered the same class during the wait; the
    // list keeps one entry for each name.
    if (!isMutiple && !Get(type)) _uis.push_back(window);
  }
  RevealRules(*window);
  co_await window->Reveal(param);
  co_return window;
} catch (const std::exception& error) {
  Log::Error(error);
  co_return nullptr;
}

Task<UIComponent::Window> UIComponent::CreateUI(const Type& type, bool isMutiple, UILayer layer) {
  const std::string& name = type.Name();
  // Tested before anything is loaded or taken from the pool.
  if (!type.IsA(TypeOf<UIBaseComponent>())) throw InvalidCastError(name + " is no window.");
  const Ref<SceneObject> uiRoot = *_uiLayers[UILayer::None];

  Window window;
  if (isMutiple) {
    window = std::static_pointer_cast<UIBaseComponent>(
        co_await Require(Game::ObjectPool()).FetchWithObj(type, name, name, uiRoot));
    // A view that was parked has kept its local placement, which is the one that counts in the canvas.
    window->SetParent(nullptr);
    window->ViewGO->SetParent(uiRoot, Keep::Local);
  } else {
    const Ref<SceneObject> view = co_await Catalogue::InstantiateAsync(name, uiRoot);
    window = type.Create().As<Window>();
    window->ReplaceView(view);
  }

  const Ref<UIConfig> config = window->ViewGO->GetBehaviour<UIConfig>();
  // Without its settings a window has neither a layer nor hide rules, so it is given up before it
  // is registered or awakened.
  if (!config) {
    Log::Error("[UI] {0} doesn't have UIConfig, check assets!", name);
    co_return nullptr;
  }
  window->Properties = config->Properties;
  window->Name = name;
  // A layer passed by the caller wins: `PopupTopHint` asks for `Top`, and a popup made by that
  // call goes there whatever its asset says.
  window->ViewGO->SetParent(*_uiLayers[layer != UILayer::None ? layer : Require(window->Properties).LayerName]);
  Game::EventSystem().Add(window);
  Game::EventSystem().Awake(*window);
  co_return window;
}

void UIComponent::RevealRules(const UIBaseComponent& ui) {
  // The rules go by the layer in the settings, even if the view was put on another one. `None` and
  // `Top` hide nothing.
  const UILayer layer = Require(ui.Properties).LayerName;
  if (layer == UILayer::Page) HideAll(&IsBelowTop, &ui);
  if (layer == UILayer::Window || layer == UILayer::Weiget) HideAll(&IsWindowLayer, &ui);
  ui.SetAsLastSibling();
}

Task<UIComponent::Window> UIComponent::Hide(const Type& type) {
  // A class that is not open ends quietly here, whereas the overload by name would log an error.
  if (!Get(type)) co_return nullptr;
  co_return co_await Hide(type.Name());
}

void UIComponent::HideAllWindow() { HideAll(&IsWindowLayer); }

void UIComponent::HideAll(bool (*isHidden)(UILayer), const UIBaseComponent* spared) {
  // A copy, because hiding a window may remove it.
  for (const Window& window : std::vector(_uis)) {
    // `spared` is the window being revealed; it is already in the list and would otherwise hide
    // itself.
    if (window.get() != spared && isHidden(Require(window->Properties).LayerName)) Hide(window->Name).Ignore();
  }
}

Task<UIComponent::Window> UIComponent::Hide(std::string name) try {
  const Window window = Find(name);
  if (!window) {
    Log::Error("[UI] Can't find {0} in dic", name);
    co_return nullptr;
  }
  // A window that is already inactive is left as it is, so `DestoryOnHide` does not remove it at
  // this point.
  if (!window->ViewGO->IsActiveSelf()) co_return nullptr;
  if (Require(window->Properties).DestoryOnHide) {
    Log::Debug("[UI] Destory {0} UI", name);
    Remove(window);
    co_return nullptr;
  }
  Log::Debug("[UI] Hide {0}", name);
  co_await window->Hide();
  co_return window;
} catch (const std::exception& error) {
  Log::Error(error);
  // Unlike `Reveal`, which answers an error with null, this passes it on after logging.
  throw;
}

void UIComponent::Remove(const Window& window) {
  // Forgotten first: code that the hide releases may reveal the class again, and must get a new window.
  std::erase(_uis, window);
  // The view is released last, since hiding still deactivates it. The caller's pointer keeps the
  // window alive after it has left the list.
  window->Hide().Detach();
  window->Dispose();
  Catalogue::ReleaseInstance(window->ViewGO);
  Require(AddressableComponent::Instance()).ReleaseSublevel(window->Name);
}

UIComponent::Window UIComponent::Find(const std::string& name) const {
  const auto window = std::ranges::find(_uis, name, &UIBaseComponent::Name);
  return window != _uis.end() ? *window : nullptr;
}

bool UIComponent::IsActive(const Type& type) const {
  const Window window = Get(type);
  // Being in the list is not enough, because a hidden window stays there for reuse.
  return window && SceneObjectHelper::IsActive(window->ViewGO) && window->ViewGO->IsActiveSelf();
}

void UIComponent::Describe(TypeBuilder<UIComponent>& type) {
  // Names the overload that takes a `Type`, as the template cannot be registered. The defaults
  // below match those of the template.
  const auto reveal = [](UIComponent& self, const Type& window, const Value& param, bool isMutiple, UILayer layer) {
    return self.Reveal(window, param, isMutiple, layer);
  };
  type.Base<Component>()
      .StaticProperty("Instance", &Instance)
      .Method("Reveal", reveal, nullptr, false, UILayer::None)
      .Method("Hide", [](UIComponent& self, const Type& window) { return self.Hide(window); })
      .Method("HideAllWindow", &UIComponent::HideAllWindow)
      .Method("Get", [](UIComponent& self, const Type& window) { return self.Get(window); })
      .Method("IsActive", [](UIComponent& self, const Type& window) { return self.IsActive(window); });
}

}  // namespace ObelModel
