/*
 * Creates route records by kind and copies them through a base pointer, whatever their concrete
 * type.
 */
#include "sdk/cloud/records/route_records.h"

namespace Nimbex {

std::unique_ptr<RouteInfoBase> RouteInfoBase::CreateRouteInfo(::Nimbex::RouteType routeType) {
  switch (routeType) {
    case RouteType::Zone: return std::make_unique<ZoneRouteInfo>();
    case RouteType::Server: return std::make_unique<ServerRouteInfo>();
    case RouteType::Name: return std::make_unique<NameRouteInfo>();
    case RouteType::NameData: return std::make_unique<NameDataRouteInfo>();
    // `None` and `LoginPosition` end up here, so callers have to check for null.
    default: return nullptr;
  }
}

std::unique_ptr<RouteInfoBase> RouteInfoBase::CopyInstance() const {
  auto copy = onCopyInstance();
  // This assignment is not virtual: it copies `RouteType` and `AllowLost`, while the kind's own
  // fields must already come from `onCopyInstance`.
  if (copy) *copy = *this;
  return copy;
}

}  // namespace Nimbex
