#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "framework/model.h"

namespace ObelModel {

/// The source of instance ids and of ids that are unique across runs. Both carry the app id in their top 16 bits.
class IdGenerater {
 public:
  /// Also restarts the instance ids at the first one of that app.
  static void SetAppId(int64_t appId);
  static int GetAppId(int64_t id) { return static_cast<int>(id >> AppIdShift); }

  /// Counts up from 1.
  static int64_t GenerateInstanceId();
  /// The seconds since 1970 above a 16-bit counter that wraps.
  static int64_t GenerateId();

  static void Describe(TypeBuilder<IdGenerater>& type);

 private:
  static constexpr int AppIdShift = 48;
};

}  // namespace ObelModel
