/*
 * Keeps a global list of the running cameras and converts between world and screen. Cameras join
 * the list when enabled and leave it when disabled; `All` sorts it in place by depth, and `Main`
 * and `Showing` search the sorted result. Both directions of conversion rest on the matrix from
 * `WorldToScreen`.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <ranges>

#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct RunningCameras {
  std::vector<Camera*> List;
};

/// No names stand for all layers.
std::vector<std::string> LayerNames(Camera& camera) {
  std::vector<std::string> names;
  if (camera.LayerMask == ~0u) return names;
  for (int layer = 0; layer < Layers::Count; ++layer) {
    if (std::string name = Layers::NameOf(layer); camera.LayerMask >> layer & 1 && !name.empty()) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

void SetLayerNames(Camera& camera, const std::vector<std::string>& names) {
  // Names of layers 0 and 3 give the mask 9. An unknown name throws before the camera is touched,
  // so it keeps its old mask.
  uint32_t mask = names.empty() ? ~0u : 0;
  for (const std::string& name : names) {
    const int layer = Layers::IndexOf(name);
    if (layer < 0) throw FormatError(Format("The layer \"{0}\" is unknown.", name));
    mask |= 1u << layer;
  }
  camera.LayerMask = mask;
}

}  // namespace

std::span<Camera* const> Camera::All() {
  // An insertion sort: it is stable, allocates nothing, and leaves a sorted list untouched.
  std::vector<Camera*>& cameras = Global<RunningCameras>::Get().List;
  for (auto next = cameras.begin(); next != cameras.end(); ++next) {
    // All before `next` is sorted already, and the rotation moves `next` in front of the first
    // greater depth: 0, 2, 1 becomes 0, 1, 2. Equal depths keep their order.
    std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->Depth, {}, &Camera::Depth), next, next + 1);
  }
  return cameras;
}

Ref<Camera> Camera::Main() {
  const std::span<Camera* const> cameras = All();
  if (cameras.empty()) return {};
  const auto marked = std::ranges::find_if(cameras, &Camera::IsMain);
  return marked != cameras.end() ? *marked : cameras.front();
}

Ref<Camera> Camera::Showing(const SceneObject& object) {
  // Goes backwards because later cameras draw over earlier ones.
  for (Camera* camera : All() | std::views::reverse) {
    if (camera->Sees(object)) return camera;
  }
  return {};
}

bool Camera::Sees(const SceneObject& object) const { return LayerMask >> object.Layer() & 1; }

// A screen 1080 pixels high and a size of 5 give 540 / 5 = 108. The lower bound keeps a zero or
// negative size from dividing by zero or mirroring the view.
float Camera::PixelsPerUnit() const { return Screen::Size().y / 2 / std::max(OrthographicSize, 1e-4f); }

// The steps reach a point in reverse order: it is taken relative to the camera, turned against the
// camera's rotation, scaled to pixels, and moved to the middle of the screen. The scale leaves z
// in world units.
Matrix Camera::WorldToScreen() const {
  Matrix view = glm::translate(Matrix(), Vector3(Screen::Size() / 2.0f, 0));
  view = glm::scale(view, {PixelsPerUnit(), PixelsPerUnit(), 1});
  view = glm::rotate(view, glm::radians(-Owner().Rotation().z), {0, 0, 1});
  return glm::translate(view, -Owner().Position());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return glm::inverse(WorldToScreen()) * Vector4(screen, 1); }

void Camera::OnEnabled() { Global<RunningCameras>::Get().List.push_back(this); }

void Camera::OnDisabled() { std::erase(Global<RunningCameras>::Get().List, this); }

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Behaviour>()
      .Field("OrthographicSize", &Camera::OrthographicSize)
      .Field("Depth", &Camera::Depth)
      .Field("Layers", &LayerNames, &SetLayerNames)
      .Field("Background", &Camera::Background)
      .Field("IsPostProcessed", &Camera::IsPostProcessed)
      .Field("IsMain", &Camera::IsMain)
      .Property("LayerMask", &Camera::LayerMask)
      .StaticProperty("Main", &Main)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint);
}

}  // namespace Engine
