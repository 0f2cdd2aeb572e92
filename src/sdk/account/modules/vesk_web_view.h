#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

enum class VeskWebViewOrientation : int32_t { Auto = 1, Portrait = 2, Landscape = 3 };
OBEL_ENUM(VeskWebViewOrientation, Auto, Portrait, Landscape);

/// A message from the page, or a change of the web view.
struct VeskWebViewRet : JsonRecord<VeskWebViewRet, VeskBaseRet> {
  int32_t MsgType = 0;
  OptionalText MsgJsonData;
  float EmbedProgress = 0;
  OptionalText EmbedUrl;

  static void Describe(TypeBuilder<VeskWebViewRet>& type);
};

/// The SDK's in-app browser.
class VeskWebView {
 public:
  /// A call from the page's script is raised on the thread that brought it.
  static VeskEvent<VeskWebViewRet>& WebViewRetEvent();

  static void OpenUrl(TextArgument url, VeskWebViewOrientation screenType, bool isFullScreen, bool isUseURLEcode,
                      TextArgument extraJson, bool isBrowser);
  static void OpenQevoCenter(TextArgument gameName, TextArgument actChannelId, TextArgument zoneId,
                             TextArgument platformId, TextArgument partitionId, TextArgument roleId,
                             VeskWebViewOrientation screenType, TextArgument extraJson);
  /// Absent on failure.
  static OptionalText GetEncodeUrl(TextArgument url);
  static void CallJS(TextArgument jsonJsParam);
  static void Close();

  /// The message centre hands results in here.
  static void OnWebViewRet(std::string_view json);

  static void Describe(TypeBuilder<VeskWebView>& type);
};

}  // namespace Nimbex::Vesk
