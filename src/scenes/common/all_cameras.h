#pragma once

#include "engine/graphics/camera.h"
#include "framework/model.h"

namespace ObelModel {

/// Finds a scene's three cameras by the names of their objects, when it is created, and keeps them for everyone.
/// They are empty until then, and once the scene is gone.
class AllCameras : public Behaviour {
 public:
  /// The camera of the world.
  static Ref<Camera> PostProcessing();
  /// A scene need not have this one. Its object starts hidden.
  static Ref<Camera> NonePostProcessing();
  static Ref<Camera> UICamera();

  static void Describe(TypeBuilder<AllCameras>& type);

 private:
  void OnCreated() override;
};

}  // namespace ObelModel
