#include "sdk/cloud/cloud_types.h"

#include "sdk/cloud/update/update_types.h"

namespace Nimbex {

void AddCloudTypes(Engine::Assembly& assembly) { AddUpdateTypes(assembly); }

}  // namespace Nimbex
