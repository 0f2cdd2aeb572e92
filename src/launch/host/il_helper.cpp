#include "launch/host/il_helper.h"

#include "engine/graphics/texture.h"
#include "engine/scene/wired_event.h"
#include "engine/script/script_json.h"
#include "engine/timeline/director.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer/pointer_event.h"
#include "launch/host/adaptors.h"
#include "launch/host/hotfix.h"
#include "launch/host/web_socket.h"
#include "presentation/reddot/tree_node.h"
#include "scenes/cards/extinction_drag.h"
#include "scenes/creatures/creature_info.h"
#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/account/modules/vesk_notice.h"
#include "sdk/account/modules/vesk_push.h"
#include "sdk/account/modules/vesk_web_view.h"
#include "sdk/cloud/records/directory_records.h"
#include "sdk/cloud/records/result.h"

namespace ObelModel {
namespace {

using namespace Nimbex::Vesk;
using Text = std::string;
using Interpreted = std::shared_ptr<ScriptObject>;
using Socket = IWebSocket::Connection;

template <class Record>
void RegisterResultHandler(DelegateShapes& delegates) {
  delegates.RegisterConvertor<OnVeskRetEventHandler<Record>, Action<std::shared_ptr<Record>>>();
}

template <class... Arguments>
void RegisterWiredListener(DelegateShapes& delegates) {
  delegates.RegisterConvertor<typename WiredEvent<Arguments...>::Listener, Action<Arguments...>>();
}

void RegisterDelegates(DelegateShapes& delegates) {
  delegates.RegisterMethod<Value::List>();
  delegates.RegisterMethod<bool>();
  delegates.RegisterMethod<Value, Value>();
  delegates.RegisterMethod<Bytes, int, int>();
  delegates.RegisterMethod<Interpreted>();
  delegates.RegisterMethod<Texture>();
  delegates.RegisterMethod<Vector2>();
  delegates.RegisterMethod<SceneObject>();
  delegates.RegisterMethod<int, int>();
  delegates.RegisterMethod<CreatureInfo, CreatureInfo>();
  delegates.RegisterMethod<Text, Vector2, Vector2>();
  delegates.RegisterMethod<CreatureInfo, int>();
  delegates.RegisterMethod<CreatureInfo, Text>();
  delegates.RegisterMethod<CreatureInfo, Text, Text>();
  delegates.RegisterMethod<CreatureInfo>();
  delegates.RegisterMethod<ExtinctionDrag>();
  delegates.RegisterMethod<Director>();
  delegates.RegisterFunction<int, int, int>();
  delegates.RegisterFunction<Task<>>();
  delegates.RegisterFunction<int, Interpreted, Interpreted>();
  delegates.RegisterConvertor<Comparison<Interpreted>, Callback<int(Interpreted, Interpreted)>>();

  delegates.RegisterMethod<VeskWebViewRet>();
  delegates.RegisterMethod<VeskBaseRet>();
  delegates.RegisterMethod<VeskLoginRet>();
  delegates.RegisterMethod<VeskFriendRet>();
  delegates.RegisterMethod<VeskPushRet>();
  delegates.RegisterMethod<VeskNoticeRet>();
  delegates.RegisterMethod<Text>();
  delegates.RegisterFunction<VeskWebViewRet>();
  delegates.RegisterMethod<Socket>();
  delegates.RegisterMethod<Socket, Text>();
  delegates.RegisterMethod<Socket, Bytes>();
  delegates.RegisterMethod<Socket, uint16_t, Text>();
  delegates.RegisterMethod<float>();
  delegates.RegisterFunction<float>();

  delegates.RegisterConvertor<Comparison<int>, Callback<int(int, int)>>();
  delegates.RegisterConvertor<TweenGetter, Callback<float()>>();
  delegates.RegisterConvertor<TweenSetter, Action<float>>();
  RegisterResultHandler<VeskNoticeRet>(delegates);
  RegisterResultHandler<VeskPushRet>(delegates);
  RegisterResultHandler<VeskLoginRet>(delegates);
  delegates.RegisterConvertor<TweenCallback, Action<>>();
  RegisterResultHandler<VeskBaseRet>(delegates);
  RegisterResultHandler<VeskFriendRet>(delegates);
  RegisterResultHandler<VeskWebViewRet>(delegates);
  delegates.RegisterConvertor<IWebSocket::OpenCallback, Action<Socket>>();
  delegates.RegisterConvertor<IWebSocket::MessageCallback, Action<Socket, Text>>();
  delegates.RegisterConvertor<IWebSocket::BinaryCallback, Action<Socket, Bytes>>();
  delegates.RegisterConvertor<IWebSocket::ClosedCallback, Action<Socket, uint16_t, Text>>();
  delegates.RegisterConvertor<IWebSocket::ErrorCallback, Action<Socket, Text>>();
  RegisterWiredListener<bool>(delegates);
  RegisterWiredListener<>(delegates);

  // The downloader's error, success and progress.
  delegates.RegisterMethod<uint32_t, uint32_t>();
  delegates.RegisterMethod<uint32_t>();
  delegates.RegisterMethod<uint32_t, uint64_t, uint64_t, uint64_t>();

  // The server directory's answers.
  delegates.RegisterMethod<Nimbex::Result, Nimbex::TreeCollection>();
  delegates.RegisterMethod<Nimbex::Result, Nimbex::TreeInfo>();
  delegates.RegisterMethod<Nimbex::Result, Nimbex::NodeWrapper>();
  delegates.RegisterMethod<Nimbex::Result, Nimbex::QueryFriendsResult>();

  // Plain actions, red-dot listeners, and the events of sliders, scroll views and event triggers.
  delegates.RegisterMethod<>();
  delegates.RegisterMethod<int>();
  delegates.RegisterMethod<TreeNode, int>();
  delegates.RegisterMethod<PointerEvent>();
  RegisterWiredListener<float>(delegates);
  RegisterWiredListener<Vector2>(delegates);
  RegisterWiredListener<PointerEvent>(delegates);
}

void RegisterAdaptors(ScriptDomain& domain) {
  for (const Type* type : Assembly::Model().Types()) {
    if (!type->FindAttribute<ILAdapterAttribute>()) continue;
    const Value instance = type->Create();
    if (instance.Is<std::shared_ptr<CrossBindingAdaptor>>()) {
      domain.RegisterAdaptor(instance.As<std::shared_ptr<CrossBindingAdaptor>>());
    }
  }
}

}  // namespace

void ILHelper::InitInterpreter(ScriptDomain& domain) {
  RegisterDelegates(domain.Delegates());
  domain.RegisterBindings(Assembly::Model());
  // The host owns the domain, which therefore must not own the host.
  domain.RegisterLinkedType(TypeOf<Hotfix>());
  RegisterAdaptors(domain);
  ScriptJson::RegisterRedirections(domain);
}

}  // namespace ObelModel
