#include "framework/framework_types.h"

#include "framework/app/app_version.h"
#include "framework/app/define.h"
#include "framework/app/game_server_config.h"
#include "framework/async/awaiter.h"
#include "framework/async/coroutine_lock.h"
#include "framework/async/one_thread_synchronization_context.h"
#include "framework/async/time_helper.h"
#include "framework/async/timer_component.h"
#include "framework/async/tween_awaiter.h"
#include "framework/collections/script_collections.h"
#include "framework/config/config_component.h"
#include "framework/entities/env.h"
#include "framework/entities/filter.h"
#include "framework/game.h"
#include "framework/helpers/application_helper.h"
#include "framework/helpers/json_helper.h"
#include "framework/helpers/layer_names.h"
#include "framework/helpers/mobile_helper.h"
#include "framework/helpers/path_helper.h"
#include "framework/helpers/random_helper.h"
#include "framework/helpers/reference_collector.h"
#include "framework/helpers/scene_object_helper.h"
#include "framework/helpers/scene_size.h"
#include "framework/helpers/string_helper.h"
#include "framework/log.h"
#include "framework/network/web_request_async.h"
#include "framework/numbers/encrypt_types.h"
#include "framework/numbers/numeric_watcher.h"

namespace ObelModel {

void AddFrameworkTypes(Assembly& assembly) {
  Game::Describe(assembly);
  assembly.Add<Log>();

  assembly.Add<Object, Component, ComponentWithId, ComponentView, Entity, Scene, HideInHierarchy>();
  assembly.Add<ComponentFactory, Env, EnvKey, IdGenerater, ObjectPool>();
  assembly.Add<FilterAttribute, FilterComponent, FilterEntity, FilterAwakeSystem, FilterLoadSystem>();

  assembly.Add<DLLType, EventSystem, EventIdType, EventProxy, IEvent>();
  assembly.Add<BaseAttribute, EntityEventAttribute, EventAttribute, GMCodeAttribute, HttpErrorAttribute,
               ObjectSystemAttribute, UIFactoryAttribute, UITypeAttribute, WebSocketOPAttribute>();

  assembly.Add<TimeHelper, TimerComponent, TimerComponentUpdateSystem>();
  assembly.Add<CoroutineLock, CoroutineLockComponent, CoroutineLockAwakeSystem, CoroutineLockComponentAwakeSystem>();
  assembly.Add<AwaiterStatus, OneThreadSynchronizationContext, TweenAwaiter, TweenCancelBehaviour>();

  assembly.Add<LongQueueDictionary, TypeMultiMap>();

  assembly.Add<NumericType, NumericComponent, NumericComponentAwakeSystem>();
  assembly.Add<NumericWatcherAttribute, NumericWatcherComponent, NumericWatcherComponentAwakeSystem,
               NumericWatcherComponentLoadSystem, NumericChangeEvent_NotifyWatcher, NumericWatcher_Hp_ShowUI>();
  assembly.Add<EncryptByte, EncryptSByte, EncryptShort, EncryptUShort, EncryptInt, EncryptUInt, EncryptLong,
               EncryptULong, EncryptFloat, EncryptDouble>();

  assembly.Add<ACategory, ConfigAttribute, ConfigHelper, IConfig>();
  assembly.Add<ConfigComponent, ConfigComponentAwakeSystem, ConfigComponentLoadSystem>();

  assembly.Add<WebRequestAsync, WebRequestUpdateSystem>();

  assembly.Add<AppConfig, AppConfig::Channel, AppConfig::Protocol, AppConfig::ServerUri, AppConfigHelper>();
  assembly.Add<AppVersion, Define, GameServerConfig, GameServerConfigHelper, Version>();

  assembly.Add<ApplicationHelper, JsonHelper, LayerNames, MobileHelper, PathHelper, RandomHelper, ReferenceCollector,
               ResolutionHelper, ResourcesHelper, SceneObjectHelper, SceneSize, StringHelper>();
}

}  // namespace ObelModel
