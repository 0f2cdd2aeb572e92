/*
 * Gives each process role its own bit, so that one value can hold several roles and be tested for
 * any of them.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum.h"
#include "framework/model.h"

namespace ObelModel {

/// The roles that a process may play, as flags.
enum class AppType : int32_t {
  None = 0,
  Manager = 1,
  Realm = 1 << 1,
  Gate = 1 << 2,
  Http = 1 << 3,
  DB = 1 << 4,
  Location = 1 << 5,
  Map = 1 << 6,
  BenchmarkWebsocketServer = 1 << 26,
  BenchmarkWebsocketClient = 1 << 27,
  Robot = 1 << 28,
  Benchmark = 1 << 29,
  ClientH = 1 << 30,
  // This is the sign bit, which makes the value negative. `Is` therefore compares with `!= 0`; `>
  // 0` would miss it.
  ClientM = 1 << 31,
  AllServer = Manager | Realm | Gate | Http | DB | Location | Map | BenchmarkWebsocketServer,
};
OBEL_ENUM(AppType, None, Manager, Realm, Gate, Http, DB, Location, Map, BenchmarkWebsocketServer,
          BenchmarkWebsocketClient, Robot, Benchmark, ClientH, ClientM, AllServer);

// One shared bit is enough for `Is`: `AllServer` and `Gate` match through bit 2, while `None`
// matches nothing.
class AppTypeHelper {
 public:
  static std::vector<AppType> GetServerTypes() { return {AppType::Manager, AppType::Realm, AppType::Gate}; }
  /// Whether the two have a role in common.
  static bool Is(AppType a, AppType b) { return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0; }
};

}  // namespace ObelModel
