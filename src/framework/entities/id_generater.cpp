/*
 * Builds 64-bit ids from counters held in one global IdCounters. SetAppId should come before the
 * first id is drawn, since both kinds of id carry the app id that is current at that moment.
 */
#include "framework/entities/id_generater.h"

#include "engine/core/global.h"
#include "engine/core/reflection.h"
#include "framework/async/time_helper.h"

namespace ObelModel {
namespace {

struct IdCounters {
  uint64_t AppId = 0;
  uint64_t LastInstanceId = 0;
  uint16_t Serial = 0;
};

IdCounters& Counters() { return Global<IdCounters>::Get(); }

}  // namespace

void IdGenerater::SetAppId(int64_t appId) {
  Counters().AppId = appId;
  // For app 1 this is 1 << 48 = 281474976710656, so the first instance id is 281474976710657.
  Counters().LastInstanceId = Counters().AppId << AppIdShift;
}

int64_t IdGenerater::GenerateInstanceId() { return static_cast<int64_t>(++Counters().LastInstanceId); }

int64_t IdGenerater::GenerateId() {
  const uint64_t seconds = TimeHelper::ClientNowSeconds();
  // The fields do not overlap: app id from bit 48, seconds from bit 16, serial below. App 1 at
  // second 10 with serial 1 gives 281474976710656 + 655360 + 1 = 281474977366017.
  return static_cast<int64_t>((Counters().AppId << AppIdShift) + (seconds << 16) + ++Counters().Serial);
}

void IdGenerater::Describe(TypeBuilder<IdGenerater>& type) {
  type.StaticProperty(
          "AppId", [] { return static_cast<int64_t>(Counters().AppId); }, &SetAppId)
      .Static("GetAppId", &GetAppId)
      .Static("GenerateInstanceId", &GenerateInstanceId)
      .Static("GenerateId", &GenerateId);
}

}  // namespace ObelModel
