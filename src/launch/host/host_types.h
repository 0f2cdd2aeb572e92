#pragma once

#include "engine/core/assembly.h"

namespace ObelModel {

/// Adds the script host, `Game.Hotfix`, the adaptors and the types that exist for script code alone.
void AddHostTypes(Engine::Assembly& assembly);

}  // namespace ObelModel
