#include "sdk/cloud/native/nimbex.h"

void nimbex_lockstep_on_application_pause(int32_t) {}
