/*
 * Looks the cameras up by object name in `OnCreated` and stores them in one global record, from
 * which the static getters read. Code that uses the getters therefore depends on an `AllCameras`
 * having been created first.
 */
#include "scenes/common/all_cameras.h"

#include "engine/core/global.h"
#include "engine/scene/scene_object.h"

namespace ObelModel {
namespace {

struct FoundCameras {
  Ref<Camera> PostProcessing;
  Ref<Camera> NonePostProcessing;
  Ref<Camera> UICamera;
};

FoundCameras& Found() { return Global<FoundCameras>::Get(); }

}  // namespace

Ref<Camera> AllCameras::PostProcessing() { return Found().PostProcessing; }

Ref<Camera> AllCameras::NonePostProcessing() { return Found().NonePostProcessing; }

Ref<Camera> AllCameras::UICamera() { return Found().UICamera; }

void AllCameras::OnCreated() {
  // This object and `UICamera` must exist in the scene, as the search result is used without a
  // test.
  Found().PostProcessing = SceneObject::Find("PostProcessing")->GetBehaviour<Camera>();
  const Ref<SceneObject> plain = SceneObject::Find("NonePostProcessing");
  Found().NonePostProcessing = plain ? plain->GetBehaviour<Camera>() : nullptr;
  Found().UICamera = SceneObject::Find("UICamera")->GetBehaviour<Camera>();
  // Hidden after its camera has been stored. An object of that name without a camera is left as it
  // is.
  if (NonePostProcessing()) plain->SetActive(false);
}

void AllCameras::Describe(TypeBuilder<AllCameras>& type) {
  type.Base<Behaviour>()
      .StaticProperty("PostProcessing", &PostProcessing)
      .StaticProperty("NonePostProcessing", &NonePostProcessing)
      .StaticProperty("UICamera", &UICamera);
}

}  // namespace ObelModel
