#include "engine/graphics/graphics_types.h"

#include "engine/core/assembly.h"
#include "engine/graphics/effect_volume.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sorting_group.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text/scene_label.h"
#include "engine/graphics/virtual_camera.h"

namespace Engine {

void AddGraphicsTypes(Assembly& assembly) {
  // An image file that is loaded as just any asset becomes a sprite, because that is listed before the texture.
  assembly.Add<Sprite, Texture, Atlas, Font, Material, Mesh>();
  assembly.Add<Camera, EffectVolume, VirtualCamera>();
  assembly.Add<MeshRenderer, Renderer, SceneLabel, SortingGroup, SpriteRenderer, TextAlignment>();
}

}  // namespace Engine
