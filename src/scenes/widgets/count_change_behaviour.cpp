/*
 * Steps a counter up or down, with both operations sharing `Change`, which updates the number and
 * the label before it raises the matching event. Listeners therefore find the new count already
 * shown.
 */
#include "scenes/widgets/count_change_behaviour.h"

#include "engine/core/text.h"

namespace ObelModel {

void CountChangeBehaviour::AddCount() {
  // At the maximum nothing happens, not even the event.
  if (_currentCount < MaxCount) Change(PlusNumber, _onAdd);
}

void CountChangeBehaviour::ReduceCount() {
  if (_currentCount > MinCount) Change(ReduceNumber, _onReduce);
}

void CountChangeBehaviour::Change(int step, const WiredEvent<>& changed) {
  // Unsigned addition wraps where signed overflow would be undefined; a step of -1 still turns 3
  // into 2.
  _currentCount = static_cast<int>(static_cast<unsigned>(_currentCount) + static_cast<unsigned>(step));
  CountText->SetText(Format("{0}/{1}", _currentCount, MaxCount));
  changed.Invoke();
}

void CountChangeBehaviour::Describe(TypeBuilder<CountChangeBehaviour>& type) {
  type.Base<Behaviour>()
      .Field("_onAdd", &CountChangeBehaviour::_onAdd)
      .Field("_onReduce", &CountChangeBehaviour::_onReduce)
      .Field("CountText", &CountChangeBehaviour::CountText)
      .Field("MaxCount", &CountChangeBehaviour::MaxCount)
      .Field("MinCount", &CountChangeBehaviour::MinCount)
      .Field("PlusNumber", &CountChangeBehaviour::PlusNumber)
      .Field("ReduceNumber", &CountChangeBehaviour::ReduceNumber)
      .Field("_currentCount", &CountChangeBehaviour::_currentCount)
      .Method("AddCount", &CountChangeBehaviour::AddCount)
      .Method("ReduceCount", &CountChangeBehaviour::ReduceCount);
}

}  // namespace ObelModel
