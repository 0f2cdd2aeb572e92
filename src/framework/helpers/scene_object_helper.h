#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "framework/model.h"

namespace ObelModel {

/// Shows and hides objects in the way that the `AppConfig` chooses: by activation or by scale.
class SceneObjectHelper {
 public:
  /// 1 shows the object and 0 hides it. Does nothing for an empty link.
  static void SetActive(const Ref<SceneObject>& object, float size);
  /// False for an empty link.
  static bool IsActive(const Ref<SceneObject>& object);

  /// An entry of the object's `ReferenceCollector`; throws when it has no collector.
  template <std::derived_from<Managed> T>
  static Ref<T> Get(const Ref<SceneObject>& object, std::string_view key) {
    return Get(TypeOf<T>(), object, key).template As<T>();
  }
  static Ref<Managed> Get(const Type& type, const Ref<SceneObject>& object, std::string_view key);

  static void Describe(TypeBuilder<SceneObjectHelper>& type);
};

}  // namespace ObelModel
