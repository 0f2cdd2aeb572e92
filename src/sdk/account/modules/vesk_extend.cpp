#include "sdk/account/modules/vesk_extend.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskExtendRet> ExtendRetEvent;
};

}  // namespace

void VeskExtendRet::Describe(TypeBuilder<VeskExtendRet>& type) {
  JsonMapping(type)
      .Map("Channel", "channel", &VeskExtendRet::Channel)
      .Map("ExtendMethodName", "extend_method_name", &VeskExtendRet::ExtendMethodName);
}

VeskEvent<VeskExtendRet>& VeskExtend::ExtendRetEvent() { return Global<Events>::Get().ExtendRetEvent; }

OptionalText VeskExtend::Invoke(TextArgument channel, TextArgument extendMethodName, TextArgument paramsJson) {
  return Forward("VeskExtend Invoke", VESK_ENTRY(extendInvokeAdapter),
                 "Extend Invoke channel={0} extendMethodName={1} paramsJson={2}", channel, extendMethodName, paramsJson)
      .value_or("");
}

void VeskExtend::OnExtendRet(std::string_view json) {
  Deliver(ExtendRetEvent(), json, "OnExtendRet json= ", "No callback for ExtendRetEvent !");
}

void VeskExtend::Describe(TypeBuilder<VeskExtend>& type) {
  type.StaticProperty("ExtendRetEvent", &ExtendRetEvent).Static("Invoke", &Invoke);
}

}  // namespace Nimbex::Vesk
