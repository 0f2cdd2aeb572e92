#pragma once

#include "engine/core/global.h"
#include "framework/model.h"

namespace ObelModel {

/// What the launch has found out so far. It is kept down here because the framework reads it.
struct LaunchState {
  /// Set by the start-up behaviour. Until then there is no root scene and no pool.
  bool IsRunning = false;
  /// Selects the pre-release game server and update host.
  bool IsPrePublishEnv = false;
  /// Selects the game server for store review.
  bool IsAuditVersion = false;

  static LaunchState& Get() { return Global<LaunchState>::Get(); }
};

}  // namespace ObelModel
