#pragma once

#include "engine/core/reflection.h"
#include "engine/graphics/camera.h"
#include "framework/model.h"

namespace ObelModel {

/// Keeps the camera that draws without effects at the zoom of the main one.
class NoPPCameraSync final : public Behaviour {
 public:
  static void Describe(TypeBuilder<NoPPCameraSync>& type) {
    type.Base<Behaviour>()
        .Field("_mainCamera", &NoPPCameraSync::_mainCamera)
        .Field("_noPPCamera", &NoPPCameraSync::_noPPCamera);
  }

 private:
  void OnFrame() override { _noPPCamera->OrthographicSize = _mainCamera->OrthographicSize; }

  Ref<Camera> _mainCamera;
  Ref<Camera> _noPPCamera;
};

}  // namespace ObelModel
