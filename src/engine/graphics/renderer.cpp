/*
 * Gives a renderer its private material on demand and links its visibility to what the camera
 * sees.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/reflection.h"
#include "engine/graphics/camera.h"

namespace Engine {

std::shared_ptr<Material> Renderer::OwnMaterial() {
  // Null needs its own test: an unset _ownMaterial also locks to null and would pass as a match.
  if (!SharedMaterial || SharedMaterial != _ownMaterial.lock()) {
    _ownMaterial = SharedMaterial = SharedMaterial ? SharedMaterial->Copy() : New<Material>();
  }
  return SharedMaterial;
}

// A null camera, the last pass, shows nothing unless a subclass overrides this.
bool Renderer::IsShownBy(const Camera* camera) const { return camera && camera->Sees(Owner()); }

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Behaviour>()
      .Field("SortingOrder", &Renderer::SortingOrder)
      .Field("Material", &Renderer::SharedMaterial)
      .Field("Tint", &Renderer::_tint)
      .Method("OwnMaterial", &Renderer::OwnMaterial);
}

}  // namespace Engine
