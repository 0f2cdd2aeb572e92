/*
 * Decides in which order renderers are drawn. `DrawQueue::Collect` walks the active objects,
 * parents before children, numbers them, and sorts their running renderers by `DrawOrder`, which
 * holds a step for each sorting group entered and one for the member itself. `DrawOrder::Of` finds
 * the place of a single object without the queue, by climbing its parents and counting again. The
 * two agree only while `CountTo` and `Visit` number objects alike.
 */
#include "engine/graphics/draw_order.h"

#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/sorting_group.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

template <class T>
const T* FindRunning(const SceneObject& object) {
  const T* found = nullptr;
  object.ForEachBehaviour<T>([&](const T& each) {
    if (!found && each.IsRunning()) found = &each;
  });
  return found;
}

/// The object itself when it is drawn or groups what is, else the first such object below it, else null.
const SceneObject* FirstDrawn(const SceneObject& object) {
  if (FindRunning<Renderer>(object) || FindRunning<SortingGroup>(object)) return &object;
  const SceneObject* found = nullptr;
  object.ForEachChild([&](const SceneObject& child) { found = found ? found : FirstDrawn(child); });
  return found;
}

/// Counts the active objects up to `target`, as `DrawQueue::Visit` does; returns whether it was reached.
bool CountTo(const SceneObject& target, const SceneObject& object, int& count) {
  if (!object.IsActiveInHierarchy()) return false;
  // An inactive object takes no number, nor does anything below it: with a root A, an inactive
  // child B and a child C, A is 1 and C is 2.
  ++count;
  bool isReached = &object == &target;
  object.ForEachChild([&](const SceneObject& child) { isReached = isReached || CountTo(target, child, count); });
  return isReached;
}

int SequenceOf(const SceneObject& object) {
  int count = 0;
  bool isReached = false;
  World::Get().ForEachRoot([&](const SceneObject& root) { isReached = isReached || CountTo(object, root, count); });
  // An object that is not reached, such as an inactive one, gets the count of all active objects.
  return count;
}

float LastCameraDepth(const SceneObject& object) {
  const Renderer* renderer = FindRunning<Renderer>(object);
  if (renderer && renderer->IsShownBy(nullptr)) return INFINITY;
  float depth = -INFINITY;
  for (const Camera* camera : Camera::All()) {
    // The cameras come by rising depth, so the last match leaves the greatest; without a match the
    // depth stays at minus infinity.
    if (renderer ? renderer->IsShownBy(camera) : camera->Sees(object)) depth = camera->Depth;
  }
  return depth;
}

}  // namespace

DrawOrder DrawOrder::Of(const SceneObject& object) {
  const SceneObject* drawn = FirstDrawn(object);
  const SceneObject& subject = drawn ? *drawn : object;
  const Renderer* renderer = FindRunning<Renderer>(subject);
  DrawOrder place = Around(subject).Member(subject, renderer ? renderer->SortingOrder : 0, SequenceOf(subject));
  // Taken from the object asked about, even when a descendant gave the rest of the place.
  place._cameraDepth = LastCameraDepth(object);
  return place;
}

DrawOrder DrawOrder::Around(const SceneObject& object) {
  // Recursing first enters the outermost group first, as the walk down in `Visit` does.
  DrawOrder group = object.Parent() ? Around(*object.Parent()) : DrawOrder();
  if (FindRunning<SortingGroup>(object)) group.Enter(object, SequenceOf(object));
  return group;
}

DrawOrder DrawOrder::Member(const SceneObject& object, int order, int sequence) const {
  const float distance = _sortsByDistance ? object.Position().z : 0;
  // Works on a copy, so one group can place many members. When sorting by distance, a z of 10
  // gives -10 and a z of 2 gives -2.
  DrawOrder member = *this;
  // A NaN would break the ordering that the sort relies on.
  member._steps[_nesting] = {order, std::isnan(distance) ? 0 : -distance, sequence};
  return member;
}

void DrawOrder::Enter(const SceneObject& object, int sequence) {
  const SortingGroup* group = FindRunning<SortingGroup>(object);
  // Groups nested too deeply are ignored, and their members are placed directly in the last group
  // entered.
  if (!group || _nesting == DeepestNesting) return;
  *this = Member(object, group->SortingOrder, sequence);
  ++_nesting;
  // Set only now, because the group's own step follows the rule of the group around it.
  _sortsByDistance = group->SortsByDistance();
}

const std::vector<Renderer*>& DrawQueue::Collect() {
  _entries.clear();
  int sequence = 0;
  World::Get().ForEachRoot([&](const SceneObject& root) { Visit(root, {}, sequence); });

  _order.clear();
  // Pointers are taken only once `_entries` is complete, since its growth would move the entries.
  for (const Entry& entry : _entries) _order.push_back(&entry);
  // The addresses settle ties between the renderers of one object, where a stable sort would allocate.
  std::ranges::sort(_order,
                    [](const Entry* a, const Entry* b) { return std::tie(a->Place, a) < std::tie(b->Place, b); });

  _renderers.clear();
  for (const Entry* entry : _order) _renderers.push_back(entry->Target);
  return _renderers;
}

void DrawQueue::Visit(const SceneObject& object, DrawOrder group, int& sequence) {
  if (!object.IsActiveInHierarchy()) return;
  // Entering comes first, so that an object's own renderers belong to its group. `group` is a
  // copy, which keeps siblings out of it, while `sequence` is shared by the whole walk.
  group.Enter(object, ++sequence);
  object.ForEachBehaviour<Renderer>([&](Renderer& renderer) {
    if (renderer.IsRunning()) _entries.push_back({group.Member(object, renderer.SortingOrder, sequence), &renderer});
  });
  object.ForEachChild([&](const SceneObject& child) { Visit(child, group, sequence); });
}

}  // namespace Engine
