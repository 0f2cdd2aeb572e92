#include "sdk/account/modules/vesk_lbs.h"

#include "engine/core/global.h"
#include "sdk/account/bridge/operation.h"
#include "sdk/account/bridge/results.h"
#include "sdk/account/records/json_mapping.h"

namespace Nimbex::Vesk {

namespace {

struct Events {
  VeskEvent<VeskLBSLocationRet> LBSLocationRetEvent;
  VeskEvent<VeskBaseRet> LBSRetEvent;
  VeskEvent<VeskLBSRelationRet> LBSRelationRetEvent;
  VeskEvent<VeskLBSIPInfoRet> LBSIPInfoRetEvent;
};

}  // namespace

void VeskLBSLocationRet::Describe(TypeBuilder<VeskLBSLocationRet>& type) {
  JsonMapping(type)
      .Map("Longitude", "longitude", &VeskLBSLocationRet::Longitude)
      .Map("Latitude", "latitude", &VeskLBSLocationRet::Latitude);
}

void VeskLBSPersonInfo::Describe(TypeBuilder<VeskLBSPersonInfo>& type) {
  JsonMapping(type)
      .Map("Distance", "distance", &VeskLBSPersonInfo::Distance)
      .Map("IsFriend", "isFriend", &VeskLBSPersonInfo::IsFriend)
      .Map("TimeStamp", "timestamp", &VeskLBSPersonInfo::TimeStamp);
}

void VeskLBSRelationRet::Describe(TypeBuilder<VeskLBSRelationRet>& type) {
  JsonMapping(type)
      .Map("IsLost", "is_lost", &VeskLBSRelationRet::IsLost)
      .Map("PersonInfoList", "personList", &VeskLBSRelationRet::PersonInfoList);
}

void VeskLBSIPInfoRet::Describe(TypeBuilder<VeskLBSIPInfoRet>& type) {
  JsonMapping(type)
      .Map("Country", "country", &VeskLBSIPInfoRet::Country)
      .Map("TimeStamp", "timestamp", &VeskLBSIPInfoRet::TimeStamp)
      .Map("IsByHeader", "is_query_by_request_header", &VeskLBSIPInfoRet::IsByHeader);
}

VeskEvent<VeskLBSLocationRet>& VeskLBS::LBSLocationRetEvent() { return Global<Events>::Get().LBSLocationRetEvent; }
VeskEvent<VeskBaseRet>& VeskLBS::LBSRetEvent() { return Global<Events>::Get().LBSRetEvent; }
VeskEvent<VeskLBSRelationRet>& VeskLBS::LBSRelationRetEvent() { return Global<Events>::Get().LBSRelationRetEvent; }
VeskEvent<VeskLBSIPInfoRet>& VeskLBS::LBSIPInfoRetEvent() { return Global<Events>::Get().LBSIPInfoRetEvent; }

void VeskLBS::GetLocation() { Forward("getLocationAdapter", VESK_ENTRY(getLocationAdapter), "GetLocation"); }

void VeskLBS::ClearLocation() { Forward("ClearLocation", VESK_ENTRY(clearLocationAdapter), "ClearLocation "); }

void VeskLBS::GetNearby() { Forward("GetNearby", VESK_ENTRY(getNearbyAdapter), "GetNearby "); }

void VeskLBS::GetIPInfo() { Forward("GetIPInfo", VESK_ENTRY(getIPInfoAdapter), "GetIPInfo"); }

void VeskLBS::OnLBSLocationRet(std::string_view json) {
  Deliver(LBSLocationRetEvent(), json, "OnLBSLocationRet  json= ", "No callback for OnLBSLocationRet !");
}

void VeskLBS::OnLBSBaseRet(std::string_view json) {
  Deliver(LBSRetEvent(), json, "OnLBSBaseRet  json= ", "No callback for OnLBSBaseRet !");
}

void VeskLBS::OnLBSRelationRet(std::string_view json) {
  Deliver(LBSRelationRetEvent(), json, "OnLBSRelationRet  json= ", "No callback for OnLBSRelationRet !");
}

void VeskLBS::OnLBSIPInfoRet(std::string_view json) {
  Deliver(LBSIPInfoRetEvent(), json, "OnLBSIPInfoRet  json= ", "No callback for OnLBSIPInfoRet !");
}

void VeskLBS::Describe(TypeBuilder<VeskLBS>& type) {
  type.StaticProperty("LBSLocationRetEvent", &LBSLocationRetEvent)
      .StaticProperty("LBSRetEvent", &LBSRetEvent)
      .StaticProperty("LBSRelationRetEvent", &LBSRelationRetEvent)
      .StaticProperty("LBSIPInfoRetEvent", &LBSIPInfoRetEvent)
      .Static("GetLocation", &GetLocation)
      .Static("ClearLocation", &ClearLocation)
      .Static("GetNearby", &GetNearby)
      .Static("GetIPInfo", &GetIPInfo);
}

}  // namespace Nimbex::Vesk
