#pragma once

#include <memory>

#include "framework/collections/multi_map.h"
#include "framework/events/event_handlers.h"
#include "framework/numbers/numeric_component.h"

namespace ObelModel {

/// Marks an `INumericWatcher` as a watcher of one final value. A class may carry several.
class NumericWatcherAttribute : public BaseAttribute {
 public:
  const ObelModel::NumericType NumericType;

  explicit NumericWatcherAttribute(ObelModel::NumericType numericType) : NumericType(numericType) {}

  static void Describe(TypeBuilder<NumericWatcherAttribute>& type);
};

class INumericWatcher : public Reflected {
 public:
  /// `id` is that of the entity whose value was computed.
  virtual void Run(int64_t id, int value) = 0;
};

/// On the root scene, it passes "NumbericChange" on to the watchers.
class NumericWatcherComponent final : public Component {
 public:
  /// Makes the watchers anew. Throws `InvalidCastError` for a marked class that is no watcher.
  void Load();
  /// A watcher's exception ends the call.
  void Run(NumericType numericType, int64_t id, int value) const;

  static void Describe(TypeBuilder<NumericWatcherComponent>& type);

 private:
  UnOrderMultiMap<NumericType, std::shared_ptr<INumericWatcher>> _allWatchers;
};

class NumericWatcherComponentAwakeSystem final
    : public ObjectSystem<NumericWatcherComponentAwakeSystem, AwakeSystem<NumericWatcherComponent>> {
  void Awake(NumericWatcherComponent& self) override { self.Load(); }
};

class NumericWatcherComponentLoadSystem final
    : public ObjectSystem<NumericWatcherComponentLoadSystem, LoadSystem<NumericWatcherComponent>> {
  void Load(NumericWatcherComponent& self) override { self.Load(); }
};

class NumericChangeEvent_NotifyWatcher final : public AEvent<int64_t, NumericType, int> {
 public:
  Task<> Run(int64_t id, NumericType numericType, int value) override;

  static void Describe(TypeBuilder<NumericChangeEvent_NotifyWatcher>& type);
};

/// The client shows no hit points, so this watcher has nothing to do.
class NumericWatcher_Hp_ShowUI final : public INumericWatcher {
 public:
  void Run(int64_t /*id*/, int /*value*/) override {}

  static void Describe(TypeBuilder<NumericWatcher_Hp_ShowUI>& type);
};

}  // namespace ObelModel
