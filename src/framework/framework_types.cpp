#include "framework/framework_types.h"

#include "framework/app/app_version.h"
#include "framework/app/define.h"
#include "framework/app/game_server_config.h"
#include "framework/async/time_helper.h"
#include "framework/async/timer_component.h"
#include "framework/game.h"
#include "framework/helpers/application_helper.h"
#include "framework/helpers/layer_names.h"
#include "framework/helpers/path_helper.h"
#include "framework/helpers/reference_collector.h"
#include "framework/helpers/scene_object_helper.h"
#include "framework/helpers/scene_size.h"
#include "framework/helpers/string_helper.h"
#include "framework/log.h"

namespace ObelModel {

void AddFrameworkTypes(Assembly& assembly) {
  Game::Describe(assembly);
  assembly.Add<Log>();

  assembly.Add<Object, Component, ComponentWithId, ComponentView, Entity, Scene, HideInHierarchy>();
  assembly.Add<ComponentFactory, IdGenerater, ObjectPool>();

  assembly.Add<DLLType, EventSystem, EventIdType, EventProxy, IEvent>();
  assembly.Add<BaseAttribute, EntityEventAttribute, EventAttribute, GMCodeAttribute, HttpErrorAttribute,
               ObjectSystemAttribute, UIFactoryAttribute, UITypeAttribute, WebSocketOPAttribute>();

  assembly.Add<TimeHelper, TimerComponent, TimerComponentUpdateSystem>();

  assembly.Add<AppConfig, AppConfig::Channel, AppConfig::Protocol, AppConfig::ServerUri, AppConfigHelper>();
  assembly.Add<AppVersion, Define, GameServerConfig, GameServerConfigHelper, Version>();

  assembly.Add<ApplicationHelper, LayerNames, PathHelper, ReferenceCollector, ResolutionHelper, ResourcesHelper,
               SceneObjectHelper, SceneSize, StringHelper>();
}

}  // namespace ObelModel
