/*
 * Registers the event-parameter record for reflection, with its base, its map constructor and its
 * field.
 */
#include "sdk/cloud/records/quorl_records.h"

#include "engine/core/reflection.h"

namespace Quorl {

void CustomInfo::Describe(TypeBuilder<CustomInfo>& type) {
  type.Base<QuorlBufferBase>().Constructor<std::map<std::string, std::string>>().Field("KVInfo", &CustomInfo::KVInfo);
}

}  // namespace Quorl
