#pragma once

#include <optional>
#include <string_view>

#include "sdk/cloud/records/core_records.h"

namespace Nimbex {

/// What the services of the SDK share.
class NimbexCommon {
 public:
  static constexpr uint8_t MsgVersion = 1;
  static constexpr const char* PluginName = "nimbex";
  static constexpr const char* TolmarPluginName = "nimbexcore";

  /// The next message number: 3, 5, 7, ...
  static uint32_t MsgSeq();

  /// What the SDK was started with; throws `InvalidOperationError` before that.
  static const ::Nimbex::InitializeInfo& InitializeInfo();
  static void SetInitializeInfo(std::optional<::Nimbex::InitializeInfo> info);
};

/// The names of the SDK's modules.
namespace SDKName {
constexpr std::string_view NIMBEX = "Nimbex";
constexpr std::string_view VESK = "Vesk";
constexpr std::string_view HTTPDNS = "HttpDNS";
constexpr std::string_view KWILL = "Kwill";
constexpr std::string_view YFZ = "Yfz";
constexpr std::string_view HADDO = "Haddo";
constexpr std::string_view BRAX = "Brax";
constexpr std::string_view VOKKA = "Vokka";
constexpr std::string_view QUORL = "Quorl";
constexpr std::string_view QORLIX = "Orlix";
}  // namespace SDKName

}  // namespace Nimbex
