/*
 * Connects components with the systems written for their class, and event ids with their handlers.
 * Adding an assembly rebuilds the class index, then the system tables and handler lists that are
 * read from it. Adding a component registers it by instance id and queues a visit in each pass for
 * which its class has systems. RunPass walks those queues, while Dispatch calls the handlers of an
 * event directly.
 */
#include "framework/events/event_system.h"

#include "framework/log.h"

namespace ObelModel {
namespace {

/// A new instance of the class as a `T`; null when it is none.
template <class T>
std::shared_ptr<T> TryCreate(const Type& type) {
  const Value instance = type.Create();
  return instance.Is<std::shared_ptr<T>>() ? instance.As<std::shared_ptr<T>>() : nullptr;
}

}  // namespace

void EventSystem::Add(DLLType dllType, Assembly& assembly) {
  const auto slot = std::ranges::find(_assemblies, dllType, &std::pair<DLLType, Assembly*>::first);
  // An assembly of a known kind replaces the old one in its slot. Everything is then rebuilt from
  // all slots: the index comes first because both searches look classes up in it, and Load comes
  // last so that it runs with the new systems.
  if (slot != _assemblies.end()) {
    slot->second = &assembly;
  } else {
    _assemblies.emplace_back(dllType, &assembly);
  }
  IndexTypes();
  FindSystems();
  FindHandlers();
  Load();
}

Assembly& EventSystem::Get(DLLType dllType) const {
  for (const auto& [slot, assembly] : _assemblies) {
    if (slot == dllType) return *assembly;
  }
  throw KeyNotFoundError(Format("No assembly is registered as {0}.", dllType));
}

void EventSystem::IndexTypes() {
  _types.Clear();
  for (const auto& [slot, assembly] : _assemblies) {
    for (const Type* type : assembly->Types()) {
      if (const auto attribute = type->FindAttribute<BaseAttribute>()) _types.Add(&attribute->AttributeType(), type);
    }
  }
}

template <SystemKind Kind>
bool EventSystem::TryFile(Reflected& system) {
  auto* match = dynamic_cast<ISystemOfKind<Kind>*>(&system);
  // Filed under the class that the system serves, not under the system's own class.
  if (match) _systems[&match->Type()][Kind].All.push_back(match);
  return match != nullptr;
}

void EventSystem::FindSystems() {
  using enum SystemKind;
  const auto fileUnderFirst = [this]<SystemKind... Kinds>(Reflected& system) {
    // The fold stops at the first kind that accepts the system. One that implements both Update
    // and LateUpdate is filed under Update only.
    return (TryFile<Kinds>(system) || ...);
  };

  // The tables are emptied in place and not erased, because queued visits keep pointers to the
  // lists inside them.
  for (auto& entry : _systems) entry.second = {};
  for (const Type* type : GetTypes(TypeOf<ObjectSystemAttribute>())) {
    const auto system = TryCreate<Reflected>(*type);
    if (!system) continue;
    // The tables hold plain pointers, so the instance needs an owner. Instances from an earlier
    // scan are not dropped here.
    _systemInstances.push_back(system);
    if (auto* awake = dynamic_cast<IAwakeSystem*>(system.get())) {
      _systems[&awake->Type()].Awake.push_back(awake);
    } else {
      fileUnderFirst.operator()<Update, LateUpdate, Start, Destroy, Load, Change, Deserialize>(*system);
    }
  }
  for (auto& entry : _systems) {
    // Set once all systems are filed, since it depends on the final count. One system allows
    // RunPass to handle visits in batches; with none or several it is null and each visit is tried
    // alone.
    for (SystemList& list : entry.second.Others) list.Only = list.All.size() == 1 ? list.All.front() : nullptr;
  }
}

void EventSystem::FindHandlers() {
  // This also drops handlers that were added through RegisterEvent, so they have to be registered
  // again after an assembly is added.
  _allEvents.clear();
  for (const Type* type : GetTypes(TypeOf<EventAttribute>())) {
    for (const auto& attribute : AttributesOf<EventAttribute>(*type)) {
      // Each attribute gets its own handler object, so a class marked for two events is created
      // twice. A class that is no IEvent leaves a null entry, which Dispatch skips.
      auto handler = TryCreate<IEvent>(*type);
      if (!handler) Log::Error("{0} 没有继承IEvent", type->Name());
      RegisterEvent(attribute->Type, std::move(handler));
    }
  }
}

void EventSystem::Add(const std::shared_ptr<Component>& component) {
  const int64_t id = Require(component).InstanceId;
  if (!_allComponents.try_emplace(id, component).second) {
    throw ArgumentError(Format("A component with the instance id {0} is already registered.", id));
  }
  component->_registeredId = id;

  SystemTable& systems = SystemsOf(*component);
  for (Pass* pass : {&_loaders, &_updates, &_starts, &_lateUpdates}) {
    const SystemList& list = systems[pass->Kind];
    // While a pass runs, its queue must not grow, as that could move the visits its walk points
    // to. New ones wait in Arrivals and still get their turn in the same pass.
    if (!list.All.empty()) (pass->IsRunning ? pass->Arrivals : pass->Queue).push_back({component, id, &list});
  }
}

void EventSystem::Remove(int64_t instanceId) {
  // The extracted entry keeps its component alive until the id is reset; an unknown id does
  // nothing. Visits stay queued until a pass finds that TryVisit refuses them.
  if (const auto entry = _allComponents.extract(instanceId)) entry.mapped()->_registeredId = 0;
}

std::shared_ptr<Component> EventSystem::Get(int64_t instanceId) const {
  const auto entry = _allComponents.find(instanceId);
  return entry != _allComponents.end() ? entry->second : nullptr;
}

void EventSystem::Update() {
  // Keeps this object alive between the two passes, in case a system releases its last other
  // owner. Starts go first, so a component added before this call is started before it is updated.
  const auto self = Share(*this);
  RunPass(_starts);
  RunPass(_updates);
}

void EventSystem::RunPass(Pass& pass) {
  // A system that triggers its own pass again returns here at once, and the outer walk carries on.
  if (std::exchange(pass.IsRunning, true)) return;
  const auto self = Share(*this);  // A system may close the game.

  // The queue holds still while it is walked, so that no call makes the walk read its bounds again; what is added
  // meanwhile waits among the arrivals, which are walked next.
  std::vector<Visit>& queue = pass.Queue;
  // Here walked counts the visits that are finished and kept. The loop ends when a round brings no
  // arrivals.
  for (size_t walked = 0; walked < queue.size();) {
    Visit* const end = queue.data() + queue.size();
    Visit* visit = queue.data() + walked;
    // A run of visits that share one system goes through it in one call; a visit that no run takes is tried alone.
    while (visit != end) {
      IRunnableSystem* only = visit->Systems->Only;
      // RunEach returns the first visit it did not handle. Getting the same visit back means that
      // it took none.
      Visit* next = only ? only->RunEach(visit, end) : visit;
      if (next == visit) {
        if (!TryVisit(*visit)) break;
        ++next;
      }
      visit = next;
    }
    // From the first refused visit on, the survivors move down over the gaps. With A, B, C queued,
    // B gone and D arriving, A and C are kept, walked becomes 2, and the next round visits only D.
    Visit* kept = visit;
    for (; visit != end; ++visit) {
      if (TryVisit(*visit)) *kept++ = std::move(*visit);
    }
    walked = kept - queue.data();
    queue.resize(walked);
    queue.insert(queue.end(), std::make_move_iterator(pass.Arrivals.begin()),
                 std::make_move_iterator(pass.Arrivals.end()));
    // The arrivals have been moved from but still count as elements, so without this they would be
    // queued again.
    pass.Arrivals.clear();
  }
  // Start visits are used up by one pass; those of the other kinds stay for the next.
  if (pass.Kind == SystemKind::Start) queue.clear();
  pass.IsRunning = false;
}

void EventSystem::RegisterEvent(const std::string& eventId, std::shared_ptr<IEvent> handler) {
  std::shared_ptr<HandlerList>& handlers = _allEvents[eventId];
  if (!handlers) handlers = std::make_shared<HandlerList>();
  // Nothing checks for duplicates, so a handler registered twice runs twice per event.
  handlers->push_back(std::move(handler));
}

void EventSystem::Dispatch(std::string_view eventId, std::span<const Value> arguments) {
  const auto entry = _allEvents.find(eventId);
  if (entry == _allEvents.end()) return;
  // Sharing the list keeps it alive even if a handler causes all events to be cleared and rebuilt.
  const std::shared_ptr<HandlerList> handlers = entry->second;
  for (size_t i = 0, count = handlers->size(); i < count; ++i) {
    if (IEvent* handler = (*handlers)[i].get()) Guarded([&] { handler->Handle(arguments).Ignore(); });
    // A handler must not change the list it is called from. If the first of two handlers registers
    // a third for the same id, the size is 3 instead of 2 and this throws before the second one
    // runs.
    if (handlers->size() != count) {
      throw InvalidOperationError(Format("The handlers of \"{0}\" were changed while it ran.", eventId));
    }
  }
}

void EventSystem::AwakeWith(Component& component, std::span<const Value> arguments) {
  // Iterates over a copy, since an awake system may add an assembly and thereby empty the table.
  // Every system that takes these arguments runs, and having none is no error.
  for (IAwakeSystem* system : std::vector(SystemsOf(component).Awake)) {
    if (system->Takes(arguments)) Guarded([&] { system->RunWith(component, arguments); });
  }
}

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  using Argument = const Value&;
  // Overloads and templates must be pinned to one signature to be registered, so Awake and Run
  // have an entry for each count from zero to three arguments.
  type.Base<Reflected>()
      .Method("Add", [](EventSystem& self, DLLType dllType, Assembly& assembly) { self.Add(dllType, assembly); })
      .Method("Add", [](EventSystem& self, const std::shared_ptr<Component>& component) { self.Add(component); })
      .Method("Get", [](EventSystem& self, int64_t instanceId) { return self.Get(instanceId); })
      .Method("Get", [](EventSystem& self, DLLType dllType) -> Assembly& { return self.Get(dllType); })
      .Method("GetTypes", &EventSystem::GetTypes)
      .Method("Remove", &EventSystem::Remove)
      .Method("Awake", &EventSystem::Awake<>)
      .Method("Awake", [](EventSystem& self, Component& c, Argument a) { self.AwakeWith(c, std::array{a}); })
      .Method("Awake",
              [](EventSystem& self, Component& c, Argument a, Argument b) { self.AwakeWith(c, std::array{a, b}); })
      .Method("Awake", [](EventSystem& self, Component& c, Argument a, Argument b,
                          Argument c3) { self.AwakeWith(c, std::array{a, b, c3}); })
      .Method("Destroy", &EventSystem::Destroy)
      .Method("Change", &EventSystem::Change)
      .Method("Deserialize", &EventSystem::Deserialize)
      .Method("Update", &EventSystem::Update)
      .Method("LateUpdate", &EventSystem::LateUpdate)
      .Method("Load", &EventSystem::Load)
      .Method("RegisterEvent", &EventSystem::RegisterEvent)
      .Method("Run", &EventSystem::Run<>)
      .Method("Run", &EventSystem::Run<Value>)
      .Method("Run", &EventSystem::Run<Value, Value>)
      .Method("Run", &EventSystem::Run<Value, Value, Value>);
}

}  // namespace ObelModel
