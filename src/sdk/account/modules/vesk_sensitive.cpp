/*
 * Forwards the consent flag and the sensitive information to the SDK's adapters as two separate
 * calls, and keeps neither here.
 */
#include "sdk/account/modules/vesk_sensitive.h"

#include "engine/core/reflection.h"
#include "sdk/account/bridge/operation.h"

namespace Nimbex::Vesk {

void VeskSensitive::SetCouldCollectSensitiveInfo(bool couldCollect) {
  Forward("SetCouldCollectSensitiveInfo", VESK_ENTRY(setCouldCollectSensitiveInfoAdapter),
          "Set could collect sensitive info = {0}", couldCollect);
}

// Unlike the flag above, the information has no placeholder in the log text, which keeps it out of
// the log.
void VeskSensitive::SetSensitiveInfo(TextArgument jsonInfo) {
  Forward("SetSensitiveInfo", VESK_ENTRY(setSensitiveInfoAdapter), "Set sensitive info = ", jsonInfo);
}

void VeskSensitive::Describe(TypeBuilder<VeskSensitive>& type) {
  type.Static("SetCouldCollectSensitiveInfo", &SetCouldCollectSensitiveInfo)
      .Static("SetSensitiveInfo", &SetSensitiveInfo);
}

}  // namespace Nimbex::Vesk
