#pragma once

#include "engine/core/assembly.h"

namespace ObelModel {

/// Adds the classes of the update screens, the start-up and the script host.
void AddLaunchTypes(Engine::Assembly& assembly);

}  // namespace ObelModel
