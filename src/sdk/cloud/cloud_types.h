#pragma once

#include "engine/core/assembly.h"

namespace Nimbex {

/// Adds the classes of the cloud bridge.
void AddCloudTypes(Engine::Assembly& assembly);

}  // namespace Nimbex
