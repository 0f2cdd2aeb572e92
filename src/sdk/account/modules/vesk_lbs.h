#pragma once

#include "sdk/account/modules/vesk_friend.h"
#include "sdk/account/records/vesk_base_ret.h"

namespace Nimbex::Vesk {

/// The device's position.
struct VeskLBSLocationRet : JsonRecord<VeskLBSLocationRet, VeskBaseRet> {
  double Longitude = 0;
  double Latitude = 0;

  static void Describe(TypeBuilder<VeskLBSLocationRet>& type);
};

/// One player nearby.
struct VeskLBSPersonInfo : JsonRecord<VeskLBSPersonInfo, VeskPersonInfo> {
  double Distance = 0;
  int32_t IsFriend = 0;
  int64_t TimeStamp = 0;

  static void Describe(TypeBuilder<VeskLBSPersonInfo>& type);
};

/// The players nearby.
struct VeskLBSRelationRet : JsonRecord<VeskLBSRelationRet, VeskBaseRet> {
  OptionalText IsLost;
  RecordList<VeskLBSPersonInfo> PersonInfoList;

  static void Describe(TypeBuilder<VeskLBSRelationRet>& type);
};

/// Where the device's IP address lies.
struct VeskLBSIPInfoRet : JsonRecord<VeskLBSIPInfoRet, VeskBaseRet> {
  OptionalText Country;
  int64_t TimeStamp = 0;
  bool IsByHeader = false;

  static void Describe(TypeBuilder<VeskLBSIPInfoRet>& type);
};

/// The location service. Each operation answers through an event of its own.
class VeskLBS {
 public:
  static VeskEvent<VeskLBSLocationRet>& LBSLocationRetEvent();
  static VeskEvent<VeskBaseRet>& LBSRetEvent();
  static VeskEvent<VeskLBSRelationRet>& LBSRelationRetEvent();
  static VeskEvent<VeskLBSIPInfoRet>& LBSIPInfoRetEvent();

  static void GetLocation();
  static void ClearLocation();
  static void GetNearby();
  static void GetIPInfo();

  /// The message centre hands results in here.
  static void OnLBSLocationRet(std::string_view json);
  static void OnLBSBaseRet(std::string_view json);
  static void OnLBSRelationRet(std::string_view json);
  static void OnLBSIPInfoRet(std::string_view json);

  static void Describe(TypeBuilder<VeskLBS>& type);
};

}  // namespace Nimbex::Vesk
