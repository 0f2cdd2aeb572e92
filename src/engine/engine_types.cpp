#include "engine/engine_types.h"

#include "engine/assets/asset.h"
#include "engine/assets/catalogue.h"
#include "engine/core/assembly.h"
#include "engine/core/random.h"
#include "engine/core/waits.h"
#include "engine/device/preferences.h"
#include "engine/scene/application.h"
#include "engine/scene/rect_transform.h"

namespace Engine {

void AddEngineTypes(Assembly& assembly) {
  assembly.Add<CancellationSource, CancellationToken, Clock, Random, Rect, Waits>();
  assembly.Add<Application, Behaviour, Keep, LoadedScene, Managed, RectTransform, SceneObject>();
  assembly.Add<Asset, Catalogue, TextAsset>();
  assembly.Add<Preferences, Screen>();
}

}  // namespace Engine
