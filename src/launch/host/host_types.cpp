#include "launch/host/host_types.h"

#include "engine/script/script_json.h"
#include "launch/host/adaptors.h"
#include "launch/host/hotfix.h"
#include "launch/host/web_socket.h"

namespace ObelModel {

void AddHostTypes(Assembly& assembly) {
  assembly.Namespace("ObelModel.Game").StaticProperty("Hotfix", &Game::Hotfix);
  assembly.Add<Hotfix, IAsyncStateMachine, IDisposable, IEnumerable, IWebSocket, ScriptJson>();
  assembly.Add<ILAdapterAttribute, ILBindingAttribute>();
  assembly.Add<IAsyncStateMachineClassInheritanceAdaptor, IDisposableClassInheritanceAdaptor,
               IEnumerableClassInheritanceAdaptor>();
}

}  // namespace ObelModel
