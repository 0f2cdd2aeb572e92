#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/assembly.h"
#include "engine/core/console.h"
#include "framework/collections/multi_map.h"
#include "framework/events/event_handlers.h"
#include "framework/events/systems.h"

namespace ObelModel {

enum class DLLType { Model, Hotfix, Editor };
OBEL_ENUM(DLLType, Model, Hotfix, Editor);

/// Gives components their behaviour. It finds the systems and event handlers of the registered assemblies by their
/// attributes, knows the live components, and runs the former on the latter. What a system throws is logged, and the
/// next one runs. `Game::EventSystem` is the one instance.
class EventSystem final : public Reflected {
 public:
  /// Fills or replaces the slot, finds all systems and handlers anew, and runs `Load`. Handlers that came through
  /// `RegisterEvent` are dropped. The assembly must outlive its registration.
  void Add(DLLType dllType, Assembly& assembly);
  /// Throws `KeyNotFoundError` for an empty slot.
  Assembly& Get(DLLType dllType) const;
  /// The classes whose first registration attribute is of that kind, in the order of the assemblies.
  std::vector<const Type*> GetTypes(const Type& systemAttributeType) const {
    return _types.GetAll(&systemAttributeType);
  }

  /// Holds the component until it is removed. Which passes it takes part in is decided here, by the systems that its
  /// class has now. Throws `ArgumentError` when its instance id is taken.
  void Add(const std::shared_ptr<Component>& component);
  void Remove(int64_t instanceId);
  /// Null when no live component has the id.
  std::shared_ptr<Component> Get(int64_t instanceId) const;

  /// Runs the awake systems that take exactly these argument types.
  template <class... A>
  void Awake(Component& component, const A&... arguments) {
    for (IAwakeSystem* system : std::vector(SystemsOf(component).Awake)) {
      if (auto* match = dynamic_cast<IAwake<A...>*>(system)) Guarded([&] { match->Run(component, arguments...); });
    }
  }
  /// The same for arguments known only at run time, such as those of script code: the awake systems run whose argument
  /// types the arguments convert to.
  void AwakeWith(Component& component, std::span<const Value> arguments);
  void Destroy(Component& component) { RunSystems(SystemsOf(component)[SystemKind::Destroy], component); }
  void Change(Component& component) { RunSystems(SystemsOf(component)[SystemKind::Change], component); }
  void Deserialize(Component& component) { RunSystems(SystemsOf(component)[SystemKind::Deserialize], component); }

  /// A pass visits the components in the order of their registration, also those that are registered while it runs.
  /// `Update` is the start pass followed by the update pass.
  void Update();
  void LateUpdate() { RunPass(_lateUpdates); }
  void Load() { RunPass(_loaders); }

  /// A handler that is registered twice runs twice.
  void RegisterEvent(const std::string& eventId, std::shared_ptr<IEvent> handler);
  /// Calls the event's handlers in order. Their tasks are dropped, failed or not. Throws `InvalidOperationError`
  /// when a handler registers another for the same event.
  template <class... A>
  void Run(std::string_view eventId, const A&... arguments) {
    Dispatch(eventId, std::array<Value, sizeof...(A)>{Value::Of(arguments)...});
  }

  static void Describe(TypeBuilder<EventSystem>& type);

 private:
  using HandlerList = std::vector<std::shared_ptr<IEvent>>;

  /// The systems of one component class.
  struct SystemTable {
    std::vector<IAwakeSystem*> Awake;
    std::array<SystemList, static_cast<size_t>(SystemKind::Deserialize)> Others;

    SystemList& operator[](SystemKind kind) { return Others[static_cast<size_t>(kind) - 1]; }
  };

  using Visit = PassVisit;

  struct Pass {
    SystemKind Kind;
    std::vector<Visit> Queue;
    /// Visits of components that were added while the pass ran.
    std::vector<Visit> Arrivals;
    bool IsRunning = false;
  };

  void IndexTypes();
  void FindSystems();
  template <SystemKind Kind>
  bool TryFile(Reflected& system);
  void FindHandlers();

  SystemTable& SystemsOf(const Component& component) { return _systems[&component.GetType()]; }
  /// Whether there were any. Inlined, as the body of every pass's loop, where a call would cost as much as a small
  /// system.
  [[gnu::always_inline]] static bool RunSystems(const SystemList& systems, Component& component) {
    if (IRunnableSystem* only = systems.Only) [[likely]] {
      Guarded([&] { only->RunExact(component); });
      return true;
    }
    // By index, since a system may register an assembly, which refills the list.
    for (size_t i = 0; i < systems.All.size(); ++i) Guarded([&] { systems.All[i]->RunExact(component); });
    return !systems.All.empty();
  }
  /// Runs the visit's systems if it is still due: its component is still registered under its id, and its class has
  /// systems of the pass's kind. Whether it was.
  [[gnu::always_inline]] static bool TryVisit(const Visit& visit) {
    return visit.IsDue() && RunSystems(*visit.Systems, *visit.Target);
  }
  void RunPass(Pass& pass);
  void Dispatch(std::string_view eventId, std::span<const Value> arguments);

  std::vector<std::pair<DLLType, Assembly*>> _assemblies;
  UnOrderMultiMap<const Type*, const Type*> _types;
  /// Tables are emptied but never erased, because visits point into them.
  std::unordered_map<const Type*, SystemTable> _systems;
  /// Those of earlier registrations stay, since one of them may be the caller.
  std::vector<std::shared_ptr<Reflected>> _systemInstances;
  std::map<std::string, std::shared_ptr<HandlerList>, std::less<>> _allEvents;
  std::unordered_map<int64_t, std::shared_ptr<Component>> _allComponents;

  Pass _loaders{SystemKind::Load};
  Pass _starts{SystemKind::Start};
  Pass _updates{SystemKind::Update};
  Pass _lateUpdates{SystemKind::LateUpdate};
};

}  // namespace ObelModel
