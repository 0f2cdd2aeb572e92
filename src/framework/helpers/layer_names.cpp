#include "framework/helpers/layer_names.h"

namespace ObelModel {

void LayerNames::SetLayerRecursive(const Ref<SceneObject>& object, std::string_view name) {
  object->ForEachChild([name](SceneObject& child) {
    child.SetLayer(GetLayerInt(name));
    SetLayerRecursive(child, name);
  });
}

void LayerNames::Describe(TypeBuilder<LayerNames>& type) {
  type.StaticProperty("UI", [] { return std::string(UI); })
      .StaticProperty("UNIT", [] { return std::string(UNIT); })
      .StaticProperty("MAP", [] { return std::string(MAP); })
      .StaticProperty("DEFAULT", [] { return std::string(DEFAULT); })
      .StaticProperty("PostProcessing", [] { return std::string(PostProcessing); })
      .StaticProperty("NonePostProcessing", [] { return std::string(NonePostProcessing); })
      .StaticProperty("Obstacle", [] { return std::string(Obstacle); })
      .StaticProperty("HIDDEN", [] { return std::string(HIDDEN); })
      .Static("GetLayerInt", &GetLayerInt)
      .Static("GetLayerStr", &GetLayerStr)
      .Static("SetLayerRecursive", &SetLayerRecursive);
}

}  // namespace ObelModel
