/*
 * Compares the safe area's edges with the screen's, both converted to the local units of "UIRoot",
 * and moves the panel's sides inwards by the difference less `Allowance`.
 */
#include "presentation/widgets/screen_safe_area_adapter.h"

#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_space.h"

namespace ObelModel {
namespace {

/// How far the panel may reach into the unsafe strip on each side, in canvas units.
constexpr float Allowance = 30;

}  // namespace

void ScreenSafeAreaAdapter::OnStart() {
  const Ref<SceneObject> root = SceneObject::Find("UIRoot");
  if (!root) return;
  const Ref<Camera> camera = root->GetBehaviour<Canvas>()->GetCamera();
  const auto localX = [&](float screenX) {
    return UiSpace::ScreenToLocal(*root->GetRect(), {screenX, 0}, camera).value_or(Vector2()).x;
  };

  const Rect safe = Screen::SafeArea();
  const float width = Screen::Size().x;
  const Ref<RectTransform> panel = Owner().GetRect();
  // An unsafe strip of 80 units gives -80 + 30 = -50; one of 20 would give +10, which the limit
  // turns into 0, so the panel never grows past its anchors. The left side mirrors this.
  panel->SetOffsetMax({std::min(localX(safe.Max().x) - localX(width) + Allowance, 0.0f), 0});
  panel->SetOffsetMin({std::max(localX(safe.x) - localX(0) - Allowance, 0.0f), 0});
  if (scaleObject && scaleObject->GetRect()) scaleObject->SetLocalScale({safe.width / width, safe.width / width, 1});
}

void ScreenSafeAreaAdapter::Describe(TypeBuilder<ScreenSafeAreaAdapter>& type) {
  type.Base<Behaviour>().Field("scaleObject", &ScreenSafeAreaAdapter::scaleObject);
}

}  // namespace ObelModel
