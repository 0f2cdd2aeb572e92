#pragma once

#include "engine/core/reflection.h"
#include "engine/scene/behaviour.h"
#include "framework/model.h"

namespace ObelModel {

/// Gives a canvas a name by which others can tell it from the rest.
class CanvasConfig : public Behaviour {
 public:
  std::string CanvasName;

  static void Describe(TypeBuilder<CanvasConfig>& type) {
    type.Base<Behaviour>().Field("CanvasName", &CanvasConfig::CanvasName);
  }
};

}  // namespace ObelModel
