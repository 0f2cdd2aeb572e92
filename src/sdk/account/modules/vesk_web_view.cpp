/*
 * Opens and drives the SDK's in-app browser by forwarding each call to an adapter, and reports
 * what comes back through one event. The message centre passes JSON to OnWebViewRet, which gives
 * it to Deliver together with the event from the global Events object. That method is not
 * described to script code, which gets the event and the outgoing calls.
 */
#include "sdk/account/modules/vesk_web_view.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

// Must stay in the unnamed namespace: the tools module has an Events too, and Global picks its
// object by type.
struct Events {
  VeskEvent<VeskWebViewRet> WebViewRetEvent;
};

}  // namespace

// These add to the fields of VeskBaseRet, which follow them in the written JSON.
void VeskWebViewRet::Describe(TypeBuilder<VeskWebViewRet>& type) {
  JsonMapping(type)
      .Map("MsgType", "msgType", &VeskWebViewRet::MsgType)
      .Map("MsgJsonData", "msgJsonData", &VeskWebViewRet::MsgJsonData)
      .Map("EmbedProgress", "embedProgress", &VeskWebViewRet::EmbedProgress)
      .Map("EmbedUrl", "embedUrl", &VeskWebViewRet::EmbedUrl);
}

VeskEvent<VeskWebViewRet>& VeskWebView::WebViewRetEvent() { return Global<Events>::Get().WebViewRetEvent; }

void VeskWebView::OpenUrl(TextArgument url, VeskWebViewOrientation screenType, bool isFullScreen, bool isUseURLEcode,
                          TextArgument extraJson, bool isBrowser) {
  Forward("OpenUrl", VESK_ENTRY(openUrlAdapter),
          "OpenUrl url={0} screenType={1} isFullScreen={2} isUseURLEcode={3} extraJson={4} isBrowser={5}", url,
          screenType, isFullScreen, isUseURLEcode, extraJson, isBrowser);
}

void VeskWebView::OpenQevoCenter(TextArgument gameName, TextArgument actChannelId, TextArgument zoneId,
                                 TextArgument platformId, TextArgument partitionId, TextArgument roleId,
                                 VeskWebViewOrientation screenType, TextArgument extraJson) {
  Forward(
      "OpenQevoCenter", VESK_ENTRY(openQevoCenterAdapter),
      "OpenQevoCenter gameName={0} actChannelId={1} zoneId={2} platformId={3} roleId={5} screenType={6} extraJson={7}",
      gameName, actChannelId, zoneId, platformId, partitionId, roleId, screenType, extraJson);
}

// Forward gives nothing on failure, and the adapter's own answer may be absent. Both come out as
// nullopt, unlike VeskReport::GetInstanceID, which turns a failure into an empty text.
OptionalText VeskWebView::GetEncodeUrl(TextArgument url) {
  return Forward("GetEncodeUrl", VESK_ENTRY(getEncodeUrlAdapter), "GetEncodeUrl url={0}", url).value_or(std::nullopt);
}

void VeskWebView::CallJS(TextArgument jsonJsParam) {
  Forward("CallJS", VESK_ENTRY(callJSAdapter), "CallJS jsonJsParam={0}", jsonJsParam);
}

void VeskWebView::Close() { Forward("Close", VESK_ENTRY(closeAdapter), "Close"); }

void VeskWebView::OnWebViewRet(std::string_view json) {
  Deliver(WebViewRetEvent(), json, "OnWebViewRet  json= ", "No callback for WebViewRetEvent !");
}

void VeskWebView::Describe(TypeBuilder<VeskWebView>& type) {
  type.StaticProperty("WebViewRetEvent", &WebViewRetEvent)
      .Static("OpenUrl", &OpenUrl)
      .Static("OpenQevoCenter", &OpenQevoCenter)
      .Static("GetEncodeUrl", &GetEncodeUrl)
      .Static("CallJS", &CallJS)
      .Static("Close", &Close);
}

}  // namespace Nimbex::Vesk
