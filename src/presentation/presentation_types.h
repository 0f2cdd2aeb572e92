#pragma once

#include "engine/core/assembly.h"

namespace ObelModel {

/// Adds the classes of the presentation services.
void AddPresentationTypes(Engine::Assembly& assembly);

}  // namespace ObelModel
