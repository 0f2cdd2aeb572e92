#pragma once

#include "engine/core/assembly.h"

namespace Nimbex {

/// Adds the classes of the update service that script code may use.
void AddUpdateTypes(Engine::Assembly& assembly);

}  // namespace Nimbex
