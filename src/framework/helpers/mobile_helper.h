#pragma once

#include <string>
#include <string_view>

#include "engine/device/java.h"
#include "framework/model.h"

namespace ObelModel {

/// What the phone can tell and do, mostly through the game's Android activity.
class MobileHelper {
 public:
  /// Null when there is none.
  static JavaObject CurrentActivity() { return Java::CurrentActivity(); }

  /// "其他" without an activity.
  static std::string GetMobileCarrier();
  /// "WIFI" when the activity is absent or does not know.
  static std::string GetNetworkType();
  static void CopyText2Clipboard(std::string_view text);
  /// The public folder of the camera's pictures.
  static std::string GetDCIMPath();
  static bool IsNetworkConnect();
  /// The device's model.
  static std::string GetMobileName();

  static void Describe(TypeBuilder<MobileHelper>& type);
};

}  // namespace ObelModel
