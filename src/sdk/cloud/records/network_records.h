/*
 * Describes the device's connection and the answers to DNS look-ups, as plain records with
 * defaults.
 */
#pragma once

#include <string>

#include "engine/core/enum.h"
#include "sdk/cloud/records/record.h"

namespace Nimbex {

enum class NetworkState : int32_t { NotReachable, ReachableViaWWAN, ReachableViaWiFi, ReachableViaOthers };
OBEL_ENUM(NetworkState, NotReachable, ReachableViaWWAN, ReachableViaWiFi, ReachableViaOthers);

// Wi-Fi and others are 2 and 3 as in `NetworkState`, with `Reserve1` in the place of
// `ReachableViaWWAN`. The mobile networks start at 4, so a cast between the two enums does not
// carry them over.
enum class DetailNetworkState : int32_t {
  NotReachable,
  Reserve1,
  ReachableViaWiFi,
  ReachableViaOthers,
  ReachableViaWWAN_UNKNOWN,
  ReachableViaWWAN_2G,
  ReachableViaWWAN_3G,
  ReachableViaWWAN_4G,
  ReachableViaWWAN_5G,
};

enum class Carrier : int32_t { None, Unknown, ChinaMobile, ChinaUnicom, ChinaTelecom, ChinaSpacecom };

// The field `Carrier` hides the enum of that name inside the struct, so the type is written with
// its namespace.
struct DetailNetworkInfo : ZentorBufferBase {
  DetailNetworkState DetailState = DetailNetworkState::NotReachable;
  ::Nimbex::Carrier Carrier = ::Nimbex::Carrier::None;
  std::string CarrierCode;
  std::string SSID;
  std::string BSSID;
  std::string CurrentAPN;

  OBEL_RECORD(DetailState, Carrier, CarrierCode, SSID, BSSID, CurrentAPN);
};

namespace NimbexDNSProto {
// These are plain numbers, so they pass as `int32_t` without a cast.
constexpr int32_t TCP = 0;
constexpr int32_t UDP = 1;
}  // namespace NimbexDNSProto

namespace NimbexDNSIPVersion {
constexpr int32_t UNSPEC = 0;
constexpr int32_t V4 = 1;
constexpr int32_t V6 = 2;
}  // namespace NimbexDNSIPVersion

/// The answer to the look-up whose number is `Sequence`.
struct NimbexDNSResult : ZentorBufferBase {
  int32_t Sequence = 0;
  /// 0 on success.
  int32_t Retcode = 0;
  int32_t IPNum = 0;
  std::string Domain;
  /// The addresses, separated by ';'.
  std::string IPList;

  OBEL_RECORD(Sequence, Retcode, IPNum, Domain, IPList);
};

}  // namespace Nimbex
