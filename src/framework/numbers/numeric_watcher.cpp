#include "framework/numbers/numeric_watcher.h"

#include "framework/game.h"

namespace ObelModel {

void NumericWatcherAttribute::Describe(TypeBuilder<NumericWatcherAttribute>& type) {
  type.Base<BaseAttribute>().Constructor<ObelModel::NumericType>().Property("NumericType",
                                                                            &NumericWatcherAttribute::NumericType);
}

void NumericWatcherComponent::Load() {
  _allWatchers.Clear();
  for (const Type* type : Game::EventSystem().GetTypes(TypeOf<NumericWatcherAttribute>())) {
    for (const auto& attribute : AttributesOf<NumericWatcherAttribute>(*type)) {
      _allWatchers.Add(attribute->NumericType, type->Create().As<std::shared_ptr<INumericWatcher>>());
    }
  }
}

void NumericWatcherComponent::Run(NumericType numericType, int64_t id, int value) const {
  for (const auto& watcher : _allWatchers.GetAll(numericType)) watcher->Run(id, value);
}

void NumericWatcherComponent::Describe(TypeBuilder<NumericWatcherComponent>& type) {
  type.Base<Component>().Method("Load", &NumericWatcherComponent::Load).Method("Run", &NumericWatcherComponent::Run);
}

Task<> NumericChangeEvent_NotifyWatcher::Run(int64_t id, NumericType numericType, int value) {
  Require(Require(Game::Scene()).GetComponent<NumericWatcherComponent>()).Run(numericType, id, value);
  co_return;
}

void NumericChangeEvent_NotifyWatcher::Describe(TypeBuilder<NumericChangeEvent_NotifyWatcher>& type) {
  type.Base<IEvent>().Attribute<EventAttribute>(EventIdType::NumbericChange);
}

void NumericWatcher_Hp_ShowUI::Describe(TypeBuilder<NumericWatcher_Hp_ShowUI>& type) {
  type.Base<INumericWatcher>().Attribute<NumericWatcherAttribute>(NumericType::Hp);
}

}  // namespace ObelModel
