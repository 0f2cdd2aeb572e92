#include "scenes/scene_types.h"

#include "scenes/common/all_cameras.h"
#include "scenes/common/camera_size_filter.h"
#include "scenes/common/canvas_config.h"
#include "scenes/common/transform_helper.h"
#include "scenes/story/story_interrupter.h"

namespace ObelModel {

void AddSceneTypes(Assembly& assembly) {
  assembly.Add<AllCameras, CameraSizeFilter, CanvasConfig, TransformHelper>();

  assembly.Add<StoryInterrupter>();
}

}  // namespace ObelModel
