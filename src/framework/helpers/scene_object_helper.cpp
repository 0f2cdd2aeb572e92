#include "framework/helpers/scene_object_helper.h"

#include "engine/core/text.h"
#include "framework/app/app_config.h"
#include "framework/helpers/reference_collector.h"

namespace ObelModel {

void SceneObjectHelper::SetActive(const Ref<SceneObject>& object, float size) {
  if (!object) return;
  if (AppConfigHelper::UseScaleSetActive()) {
    object->SetLocalScale(Vector3(size));
  } else {
    object->SetActive(size != 0);
  }
}

bool SceneObjectHelper::IsActive(const Ref<SceneObject>& object) {
  if (!object) return false;
  if (!AppConfigHelper::UseScaleSetActive()) return object->IsActiveSelf();
  return object->LocalScale().x != 0 && object->LocalScale().y != 0;
}

Ref<Managed> SceneObjectHelper::Get(const Type& type, const Ref<SceneObject>& object, std::string_view key) {
  try {
    return object->GetBehaviour<ReferenceCollector>()->Get(type, key);
  } catch (const std::exception&) {
    throw Error(Format("获取{0}的ReferenceCollector key失败, key: {1}", object->Name(), key), std::current_exception());
  }
}

void SceneObjectHelper::Describe(TypeBuilder<SceneObjectHelper>& type) {
  type.Static("SetActive", &SetActive)
      .Static("IsActive", &IsActive)
      .Static("Get", [](const Type& wanted, const Ref<SceneObject>& object, std::string_view key) {
        return Get(wanted, object, key);
      });
}

}  // namespace ObelModel
