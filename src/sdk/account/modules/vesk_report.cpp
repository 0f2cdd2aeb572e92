/*
 * Passes analytics calls to the SDK through Forward, which gets a name for the operation, the
 * adapter entry, a log text and the arguments. Where a method returns a value, an empty result
 * from Forward becomes false or an empty text, so a caller cannot tell a failure from such an
 * answer.
 */
#include "sdk/account/modules/vesk_report.h"

#include "engine/core/reflection.h"
#include "sdk/account/bridge/operation.h"

namespace Nimbex::Vesk {

bool VeskReport::Init(TextArgument channel) {
  return Forward("Init", VESK_ENTRY(reportInitAdapter), "Init channel={0}", channel).value_or(false);
}

void VeskReport::ReportEvent(TextArgument eventName, const TextMap& paramsDic, TextArgument spChannels,
                             bool isRealTime) {
  Forward("ReportEvent", VESK_ENTRY(reportEventAdapter),
          "ReportEvent eventName={0} paramsJson={1} spChannels={2} isRealTime={3}", eventName, paramsDic, spChannels,
          isRealTime);
}

// The log text has no placeholder, so the token stays out of it.
void VeskReport::SetPushToken(TextArgument pushToken) {
  Forward("SetPushToken", VESK_ENTRY(reportSetPushTokenAdapter), "SetPushToken pushToken=", pushToken);
}

OptionalText VeskReport::GetInstanceID(TextArgument channel) {
  return Forward("GetInstanceID", VESK_ENTRY(getInstanceIDAdapter), "GetInstanceID channel = {0}", channel)
      .value_or("");
}

void VeskReport::Describe(TypeBuilder<VeskReport>& type) {
  type.Static("Init", &Init)
      .Static("ReportEvent", &ReportEvent)
      .Static("SetPushToken", &SetPushToken)
      .Static("GetInstanceID", &GetInstanceID);
}

}  // namespace Nimbex::Vesk
