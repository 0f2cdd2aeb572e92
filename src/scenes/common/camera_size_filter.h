#pragma once

#include "engine/graphics/virtual_camera.h"
#include "framework/model.h"

namespace ObelModel {

/// Sizes a virtual camera, whenever it is enabled, so that every screen shows as wide a scene as the reference one.
class CameraSizeFilter : public Behaviour {
 public:
  Ref<VirtualCamera> VCamera;

  static void Describe(TypeBuilder<CameraSizeFilter>& type);

 private:
  void OnEnabled() override;

  /// The reference screen: the camera's size there, and its pixels.
  float _defaultSize = 3.75f;
  float _defaultHeight = 750;
  float _defualtWidth = 1624;
};

}  // namespace ObelModel
