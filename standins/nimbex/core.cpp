#include "sdk/cloud/native/nimbex.h"

void nimbex_target_engine_update() {}
