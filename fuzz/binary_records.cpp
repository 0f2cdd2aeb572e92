// The decoders of all that the cloud library sends. The first byte picks the record, the rest is its bytes.

#include <cstdlib>

#include "sdk/cloud/records/connector_records.h"
#include "sdk/cloud/records/directory_records.h"
#include "sdk/cloud/records/frame_records.h"
#include "sdk/cloud/records/lock_step_records.h"
#include "sdk/cloud/records/network_records.h"
#include "sdk/cloud/records/queue_records.h"
#include "sdk/cloud/records/result.h"
#include "sdk/cloud/records/vx9_records.h"

namespace {

using namespace Nimbex;
using namespace Nimbex::LockStep;

/// Whatever decodes has an encoding that decodes to the same again.
template <class Record>
void Check(ByteView bytes) {
  Record record;
  if (!record.Decode(bytes)) return;
  const auto encoded = record.Encode();
  Record again;
  if (!encoded || !again.Decode(*encoded) || again.Encode() != encoded) std::abort();
}

// The seeds name these by position, so new ones go at the end.
constexpr void (*Checks[])(ByteView) = {
    Check<Result>,
    Check<ConnectorResult>,
    Check<ConnectedInfo>,
    Check<PingResult>,
    Check<StringList>,
    Check<Vx9ConnMessage>,
    Check<DetailNetworkInfo>,
    Check<NimbexDNSResult>,
    Check<QueueStatusInfo>,
    Check<QueueFinishedInfo>,
    Check<TreeCollection>,
    Check<TreeInfo>,
    Check<NodeWrapper>,
    Check<QueryFriendsResult>,
    Check<LockStepResult>,
    Check<FrameInfo>,
    Check<FrameCollection>,
    Check<FrameProfile>,
    Check<LockStepRoomUserCollection>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0) Checks[data[0] % std::size(Checks)]({data + 1, size - 1});
  return 0;
}
