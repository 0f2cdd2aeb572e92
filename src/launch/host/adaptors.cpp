#include "launch/host/adaptors.h"

namespace ObelModel {

using StateMachineWrapper = IAsyncStateMachineClassInheritanceAdaptor::IAsyncStateMachineAdaptor;
using DisposableWrapper = IDisposableClassInheritanceAdaptor::IDisposableAdaptor;

void StateMachineWrapper::SetStateMachine(const std::shared_ptr<IAsyncStateMachine>& stateMachine) {
  Invoke(mSetStateMachine, "SetStateMachine", std::array{Value::Of(stateMachine)});
}

void StateMachineWrapper::Describe(TypeBuilder<StateMachineWrapper>& type) {
  type.Base<IAsyncStateMachine>().Base<ScriptWrapper>().Method("ToString", &StateMachineWrapper::ToString);
}

void DisposableWrapper::Describe(TypeBuilder<DisposableWrapper>& type) {
  type.Base<IDisposable>().Base<ScriptWrapper>().Method("ToString", &DisposableWrapper::ToString);
}

void IEnumerableAdaptor::Describe(TypeBuilder<IEnumerableAdaptor>& type) {
  type.Base<IEnumerable>().Base<ScriptWrapper>();
}

}  // namespace ObelModel
