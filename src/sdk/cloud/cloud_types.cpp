#include "sdk/cloud/cloud_types.h"

namespace Nimbex {

void AddCloudTypes(Engine::Assembly&) {}

}  // namespace Nimbex
