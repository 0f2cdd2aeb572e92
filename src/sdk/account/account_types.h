#pragma once

#include "engine/core/assembly.h"

namespace Nimbex::Vesk {

/// Adds the classes of the account and social bridge.
void AddAccountTypes(Engine::Assembly& assembly);

}  // namespace Nimbex::Vesk
