#pragma once

#include <string>
#include <string_view>

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "framework/model.h"

namespace ObelModel {

/// The game's object layers.
class LayerNames {
 public:
  static constexpr const char* UI = "UI";
  static constexpr const char* UNIT = "Unit";
  static constexpr const char* MAP = "Map";
  static constexpr const char* DEFAULT = "Default";
  static constexpr const char* PostProcessing = "PostProcessing";
  static constexpr const char* NonePostProcessing = "NonePostProcessing";
  static constexpr const char* Obstacle = "Obstacle";
  /// The layer of the components' view objects.
  static constexpr const char* HIDDEN = "Hidden";

  /// -1 when no layer has the name.
  static int GetLayerInt(std::string_view name) { return Layers::IndexOf(name); }
  static std::string GetLayerStr(int layer) { return Layers::NameOf(layer); }
  /// Moves all that is below the object to the layer; the object itself keeps its own.
  static void SetLayerRecursive(const Ref<SceneObject>& object, std::string_view name);

  static void Describe(TypeBuilder<LayerNames>& type);
};

}  // namespace ObelModel
