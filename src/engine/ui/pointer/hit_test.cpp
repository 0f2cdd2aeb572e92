/*
 * Gathers what lies under a screen point, first the graphics of active objects and then the
 * running box colliders, and picks the hit with the greatest draw order.
 */
#include "engine/ui/pointer/hit_test.h"

#include "engine/graphics/draw_order.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

void FindGraphics(SceneObject& object, Vector2 screenPoint, std::vector<PointerHit>& hits) {
  if (!object.IsActiveInHierarchy()) return;
  object.ForEachBehaviour<Graphic>([&](Graphic& graphic) {
    if (graphic.IsHitAt(screenPoint)) hits.push_back({object, graphic.GetCamera()});
  });
  // Children are searched even if their parent was missed, so one that reaches outside its parent
  // is still found.
  object.ForEachChild([&](SceneObject& child) { FindGraphics(child, screenPoint, hits); });
}

}  // namespace

PointerHit HitTest(Vector2 screenPoint) {
  std::vector<PointerHit> hits;
  World::Get().ForEachRoot([&](SceneObject& root) { FindGraphics(root, screenPoint, hits); });
  for (const BoxCollider* collider : BoxCollider::Running()) {
    const Ref<Camera> camera = Camera::Showing(collider->Owner());
    if (camera && collider->Contains(camera->ScreenToWorldPoint(Vector3(screenPoint, 0)))) {
      hits.push_back({collider->Owner(), camera});
    }
  }
  const auto isBehind = [](const PointerHit& one, const PointerHit& other) {
    return DrawOrder::Of(*one.Object) < DrawOrder::Of(*other.Object);
  };
  // Among equals `max_element` returns the first, so a graphic wins a tie with a collider. An
  // empty list has no element to dereference.
  return hits.empty() ? PointerHit() : *std::ranges::max_element(hits, isBehind);
}

}  // namespace Engine
