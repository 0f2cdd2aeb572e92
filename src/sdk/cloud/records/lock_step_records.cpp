/*
 * Formats a result as text: the error, both extra codes, then the reason.
 */
#include "sdk/cloud/records/lock_step_records.h"

#include "engine/core/text.h"

namespace Nimbex::LockStep {

std::string LockStepResult::ToString() const { return Format("{0}, {1}, {2}, {3}", Error, ExtCode, ExtCode2, Reason); }

}  // namespace Nimbex::LockStep
