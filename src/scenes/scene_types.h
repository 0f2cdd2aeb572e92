#pragma once

#include "engine/core/assembly.h"

namespace ObelModel {

/// Adds the classes of the scene behaviours.
void AddSceneTypes(Engine::Assembly& assembly);

}  // namespace ObelModel
