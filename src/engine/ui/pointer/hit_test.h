#pragma once

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct PointerHit {
  /// Empty when nothing is hit.
  Ref<SceneObject> Object;
  Ref<Camera> ShownBy;
};

/// The UI graphic or box collider at a screen point that is drawn furthest in front.
PointerHit HitTest(Vector2 screenPoint);

}  // namespace Engine
