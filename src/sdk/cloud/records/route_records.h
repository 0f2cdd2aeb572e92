/*
 * Describes the destinations a connector message can have, as one record type per kind of route.
 * The base holds the kind and the loss flag and writes them first; a derived record appends its
 * own fields through `OBEL_RECORD_AFTER`. Each derived constructor fixes the matching `RouteType`,
 * and its `onCopyInstance` supplies the typed half of `CopyInstance`. A new kind needs an
 * enumerator, a record and a case in `CreateRouteInfo`.
 */
#pragma once

#include <memory>
#include <string>

#include "sdk/cloud/records/record.h"

namespace Nimbex {

// The values run from 0 to 5 and travel as 32-bit integers, so inserting or reordering an
// enumerator changes the encoding of those after it.
enum class RouteType : int32_t { None, Zone, Server, LoginPosition, Name, NameData };

/// Where a connector's message is to go.
struct RouteInfoBase : ZentorBufferBase {
  /// A default record of that kind; null for a kind that has no record.
  static std::unique_ptr<RouteInfoBase> CreateRouteInfo(::Nimbex::RouteType routeType);

  std::unique_ptr<RouteInfoBase> CopyInstance() const;

  ::Nimbex::RouteType RouteType;
  bool AllowLost = true;

  // Takes 5 bytes: 4 for the kind and 1 for the flag. Decoding overwrites `RouteType` with the
  // number read, but the C++ type of the record stays as it was.
  OBEL_RECORD(RouteType, AllowLost);

 protected:
  // The enumeration is spelled `::Nimbex::RouteType` because the field of the same name hides it
  // inside the class.
  explicit RouteInfoBase(::Nimbex::RouteType routeType) : RouteType(routeType) {}

  /// A new record of the same kind, with the kind's own fields.
  virtual std::unique_ptr<RouteInfoBase> onCopyInstance() const = 0;
};

struct ZoneRouteInfo : RouteInfoBase {
  explicit ZoneRouteInfo(uint32_t typeId = 0, uint32_t zoneId = 0)
      : RouteInfoBase(RouteType::Zone), TypeId(typeId), ZoneId(zoneId) {}

  uint32_t TypeId;
  uint32_t ZoneId;

  // With the base this makes 5 + 4 + 4 = 13 bytes.
  OBEL_RECORD_AFTER(RouteInfoBase, TypeId, ZoneId);

 protected:
  std::unique_ptr<RouteInfoBase> onCopyInstance() const override { return std::make_unique<ZoneRouteInfo>(*this); }
};

struct ServerRouteInfo : RouteInfoBase {
  explicit ServerRouteInfo(uint64_t serverId = 0) : RouteInfoBase(RouteType::Server), ServerId(serverId) {}

  uint64_t ServerId;

  OBEL_RECORD_AFTER(RouteInfoBase, ServerId);

 protected:
  std::unique_ptr<RouteInfoBase> onCopyInstance() const override { return std::make_unique<ServerRouteInfo>(*this); }
};

struct NameRouteInfo : RouteInfoBase {
  explicit NameRouteInfo(std::string serviceName = {})
      : RouteInfoBase(RouteType::Name), ServiceName(std::move(serviceName)) {}

  std::string ServiceName;

  // The name "ab" makes 5 + 4 + 2 = 11 bytes, the 4 being its byte count.
  OBEL_RECORD_AFTER(RouteInfoBase, ServiceName);

 protected:
  std::unique_ptr<RouteInfoBase> onCopyInstance() const override { return std::make_unique<NameRouteInfo>(*this); }
};

struct NameDataRouteInfo : RouteInfoBase {
  explicit NameDataRouteInfo(std::string serviceName = {}, std::string userData = {})
      : RouteInfoBase(RouteType::NameData), ServiceName(std::move(serviceName)), UserData(std::move(userData)) {}

  std::string ServiceName;
  std::string UserData;

  OBEL_RECORD_AFTER(RouteInfoBase, ServiceName, UserData);

 protected:
  std::unique_ptr<RouteInfoBase> onCopyInstance() const override { return std::make_unique<NameDataRouteInfo>(*this); }
};

}  // namespace Nimbex
