#pragma once

#include "engine/core/assembly.h"

namespace ObelModel {

/// Adds the classes of the core framework.
void AddFrameworkTypes(Engine::Assembly& assembly);

}  // namespace ObelModel
