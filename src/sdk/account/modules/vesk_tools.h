#pragma once

#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// A deep link or a shortened URL.
struct VeskToolsRet : JsonRecord<VeskToolsRet, VeskBaseRet> {
  OptionalText Link;

  static void Describe(TypeBuilder<VeskToolsRet>& type);
};

/// Whether the player's carrier charges for the game's traffic.
struct VeskToolsFreeFlowInfo : JsonRecord<VeskToolsFreeFlowInfo> {
  OptionalText IPAll;
  OptionalText IPConnect;
  int32_t ISFree = 0;
  int32_t CCType = 0;

  static void Describe(TypeBuilder<VeskToolsFreeFlowInfo>& type);
};

/// The answer to a free-flow query.
struct VeskToolsFreeFlowRet : JsonRecord<VeskToolsFreeFlowRet, VeskBaseRet> {
  std::shared_ptr<VeskToolsFreeFlowInfo> FreeFlowInfo;

  static void Describe(TypeBuilder<VeskToolsFreeFlowRet>& type);
};

/// Installed apps, links, and the SDK's configuration.
class VeskTools {
 public:
  /// A shortened URL is raised on the thread that brought it.
  static VeskEvent<VeskToolsRet>& ToolsRetEvent();
  static VeskEvent<VeskToolsFreeFlowRet>& ToolsFreeFlowRetEvent();

  /// On Android `channel` is the package name of the app, on iOS its `VeskChannel`.
  static bool IsAppInstalled(TextArgument channel, TextArgument extra);
  static void OpenDeepLink(TextArgument link);
  static bool ConvertShortUrl(TextArgument url, TextArgument typeMark);
  static bool GetFreeFlowInfo(TextArgument key, TextArgument extra);
  static void OpenVeydaWebView(TextArgument jsonStr);
  static void ReportVeyda(TextArgument serialNumber);
  static void ShowRatingAlert();
  /// Empty on failure.
  static OptionalText GetConfigChannel();
  static bool UpdateConfig(const TextMap& configsDic);

  /// A value of "VeskConfig.ini" as a text, a number or a flag, which only "1" sets. Unlike the other operations it
  /// throws, when the adapter is missing or the value does not convert.
  template <class T>
  static T GetConfig(TextArgument key, const T& defValue) {
    return GetConfig(TypeOf<T>(), key, Value::Of(defValue)).template As<T>();
  }
  static Value GetConfig(const Type& type, TextArgument key, const Value& defValue);

  /// The message centre hands results in here.
  static void OnToolsRet(std::string_view json);
  static void OnToolsFreeFlowRet(std::string_view json);

  static void Describe(TypeBuilder<VeskTools>& type);
};

}  // namespace Nimbex::Vesk
