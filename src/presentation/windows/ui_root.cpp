/*
 * Looks up the canvas of the scene object "UIRoot" by name and keeps the reference, searching
 * again when the kept one tests false.
 */
#include "presentation/windows/ui_root.h"

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"

namespace ObelModel {
namespace {

struct RootCanvas {
  Ref<Canvas> Found;
};

}  // namespace

Ref<Canvas> UIRoot::Root() {
  Ref<Canvas>& canvas = Global<RootCanvas>::Get().Found;
  if (!canvas) canvas = SceneObject::Find("UIRoot")->GetBehaviour<Canvas>();
  return canvas;
}

void UIRoot::Describe(TypeBuilder<UIRoot>& type) { type.StaticProperty("Root", &Root); }

}  // namespace ObelModel
