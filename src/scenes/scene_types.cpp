#include "scenes/scene_types.h"

#include "scenes/story/story_interrupter.h"

namespace ObelModel {

void AddSceneTypes(Assembly& assembly) { assembly.Add<StoryInterrupter>(); }

}  // namespace ObelModel
