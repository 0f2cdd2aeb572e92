/*
 * Forwards tool and configuration calls to the SDK's adapters and maps their JSON results to
 * records. Calls that go through Forward turn a failure into false or nothing, while GetConfig
 * calls its adapter directly and lets exceptions reach the caller. Results arrive separately: the
 * message centre calls an On method, which passes the JSON and the matching event to Deliver. Both
 * events live in one global Events object, shared by the accessors and the On methods.
 */
#include "sdk/account/modules/vesk_tools.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "sdk/account/bridge/credentials.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

// The unnamed namespace makes this a type of its own, so Global<Events> here is not the object
// that the web view's Events has.
struct Events {
  VeskEvent<VeskToolsRet> ToolsRetEvent;
  VeskEvent<VeskToolsFreeFlowRet> ToolsFreeFlowRetEvent;
};

}  // namespace

void VeskToolsRet::Describe(TypeBuilder<VeskToolsRet>& type) {
  JsonMapping(type).Map("Link", "link", &VeskToolsRet::Link);
}

// The JSON keys mix snake and camel case (ip_all, ipConnect), so a key cannot be derived from its
// property name.
void VeskToolsFreeFlowInfo::Describe(TypeBuilder<VeskToolsFreeFlowInfo>& type) {
  JsonMapping(type)
      .Map("IPAll", "ip_all", &VeskToolsFreeFlowInfo::IPAll)
      .Map("IPConnect", "ipConnect", &VeskToolsFreeFlowInfo::IPConnect)
      .Map("ISFree", "is_free", &VeskToolsFreeFlowInfo::ISFree)
      .Map("CCType", "cc_type", &VeskToolsFreeFlowInfo::CCType);
}

// The nested object is filled as a record of its own. Without the key the pointer stays null; a
// JSON null under the key throws, because Fill refuses null.
void VeskToolsFreeFlowRet::Describe(TypeBuilder<VeskToolsFreeFlowRet>& type) {
  JsonMapping(type).Map("FreeFlowInfo", "freeflow_info", &VeskToolsFreeFlowRet::FreeFlowInfo);
}

VeskEvent<VeskToolsRet>& VeskTools::ToolsRetEvent() { return Global<Events>::Get().ToolsRetEvent; }
VeskEvent<VeskToolsFreeFlowRet>& VeskTools::ToolsFreeFlowRetEvent() {
  return Global<Events>::Get().ToolsFreeFlowRetEvent;
}

bool VeskTools::IsAppInstalled(TextArgument channel, TextArgument extra) {
  // An empty result counts as not installed. The log text shows the channel but not extra.
  return Forward("IsAppInstalled", VESK_ENTRY(isAppInstalledAdapter), "IsAppInstalled channel={0}", channel, extra)
      .value_or(false);
}

void VeskTools::OpenDeepLink(TextArgument link) {
  Forward("OpenDeepLink", VESK_ENTRY(openDeepLinkAdapter), "OpenDeepLink link={0}", link);
}

bool VeskTools::ConvertShortUrl(TextArgument url, TextArgument typeMark) {
  return Forward("ConvertShortUrl", VESK_ENTRY(convertShortUrlAdapter), "ConvertShortUrl url={0} typeMark={1}", url,
                 typeMark)
      .value_or(false);
}

bool VeskTools::GetFreeFlowInfo(TextArgument key, TextArgument extra) {
  return Forward("getFreeFlowInfo", VESK_ENTRY(getFreeFlowInfoAdapter), "getFreeFlowInfo key={0}", key, extra)
      .value_or(false);
}

void VeskTools::OpenVeydaWebView(TextArgument jsonStr) {
  Forward("OpenVeydaWebView", VESK_ENTRY(openVeydaWebViewAdapter), "OpenVeydaWebView", jsonStr);
}

void VeskTools::ReportVeyda(TextArgument serialNumber) {
  Forward("ReportVeyda", VESK_ENTRY(reportVeydaAdapter), "ReportVeyda", serialNumber);
}

void VeskTools::ShowRatingAlert() { Forward("ShowRatingAlert", VESK_ENTRY(showRatingAlertAdapter), "ShowRatingAlert"); }

OptionalText VeskTools::GetConfigChannel() {
  // Starts out empty, so a failure before the assignment still returns an empty text.
  OptionalText channel = "";
  Protect("GetConfigChannel", [&] {
    channel = VESK_ENTRY(getConfigChannelAdapter)();
    VeskLog::Log("GetConfigChannel =" + channel.value_or(""));
  });
  return channel;
}

bool VeskTools::UpdateConfig(const TextMap& configsDic) {
  return Forward("UpdateConfig", VESK_ENTRY(updateConfigAdapter), "UpdateConfig config = {0}", configsDic)
      .value_or(false);
}

Value VeskTools::GetConfig(const Type& type, TextArgument key, const Value& defValue) {
  const std::string typeName = type.Kind() == TypeKind::Text ? "string" : type.Name();
  Console::Info(Format("GetConfig key={0} defValue={1} typeof(T)={2}", key.value_or(""), defValue, typeName));
  // Called without Forward or Protect, so an exception here reaches the caller. An absent value
  // becomes an empty text, which the check below answers with defValue.
  const std::string text = VESK_ENTRY(getConfigAdapter)(key).value_or("");
  Console::Info("GetConfig string val=" + WithoutCredentials(text));
  if (text.empty()) return defValue;

  switch (type.Kind()) {
    // The texts "true" and "0" both give false, without an error.
    case TypeKind::Bool: return Value::Of(text == "1");
    case TypeKind::Text: return Value::Of(text);
    // Integers of any width are parsed as int64_t; the template overload then takes the result out
    // as T.
    case TypeKind::Integer: return Value::Of(Parse<int64_t>(text));
    case TypeKind::Real: return Value::Of(Parse<double>(text));
    // Does not return, so no path leaves the switch without a value.
    default: Value::Of(text).ThrowNotA(type);
  }
}

void VeskTools::OnToolsRet(std::string_view json) {
  Deliver(ToolsRetEvent(), json, "OnToolsRet  json= ", "No callback for OnToolsRet !");
}

void VeskTools::OnToolsFreeFlowRet(std::string_view json) {
  Deliver(ToolsFreeFlowRetEvent(), json, "OnToolsFreeFlowRet  json= ", "No callback for OnToolsFreeFlowRet !");
}

void VeskTools::Describe(TypeBuilder<VeskTools>& type) {
  type.StaticProperty("ToolsRetEvent", &ToolsRetEvent)
      .StaticProperty("ToolsFreeFlowRetEvent", &ToolsFreeFlowRetEvent)
      .Static("IsAppInstalled", &IsAppInstalled)
      .Static("OpenDeepLink", &OpenDeepLink)
      .Static("ConvertShortUrl", &ConvertShortUrl)
      .Static("GetFreeFlowInfo", &GetFreeFlowInfo)
      .Static("OpenVeydaWebView", &OpenVeydaWebView)
      .Static("ReportVeyda", &ReportVeyda)
      .Static("ShowRatingAlert", &ShowRatingAlert)
      .Static("GetConfigChannel", &GetConfigChannel)
      .Static("UpdateConfig", &UpdateConfig)
      .Static("GetConfig", [](const Type& wanted, TextArgument key, const Value& defValue) {
        // Script code has no template argument to give, so it passes the wanted type as a value.
        return GetConfig(wanted, key, defValue);
      });
}

}  // namespace Nimbex::Vesk
