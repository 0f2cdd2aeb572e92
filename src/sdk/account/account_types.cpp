#include "sdk/account/account_types.h"

namespace Nimbex::Vesk {

void AddAccountTypes(Engine::Assembly&) {}

}  // namespace Nimbex::Vesk
