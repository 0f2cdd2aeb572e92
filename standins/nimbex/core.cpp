// Start-up. There is no publisher to ask, so the game's id and key are only checked for their form.

#include "engine/core/text.h"
#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/error_code.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"

using namespace StandIns;

namespace {

ErrorCode Start(ByteView bytes) {
  InitializeInfo info(0, {});
  if (!info.Decode(bytes)) return ErrorCode::InvalidArgument;
  if (info.GameId <= 0) return ErrorCode::InvalidGameId;
  if (info.GameKey.size() != 32 || info.GameKey.find_first_not_of("0123456789abcdef") != std::string::npos) {
    return ErrorCode::InvalidArgument;
  }
  Pump::Log(LogPriority::Info, Format("start game {0}", info.GameId));
  return ErrorCode::Success;
}

}  // namespace

int32_t nimbex_init(const uint8_t* info, int32_t length) {
  return StandIns::Host::Entry([&]() -> int32_t { return static_cast<int32_t>(Start(ReceivedBytes(info, length))); },
                               static_cast<int32_t>(ErrorCode::NotInitialized));
}

void nimbex_setUserInfo(const uint8_t* info, int32_t length) {
  StandIns::Host::Entry([&] {
    UserInfo user(0, {});
    if (user.Decode(ReceivedBytes(info, length)))
      Pump::Log(LogPriority::Info, Format("user on channel {0}", user.ChannelID));
  });
}

// There are no plug-ins, no packaged resources and no connector factory.
int32_t nimbex_switchplugin(const char*) {
  return StandIns::Host::Entry([&]() -> int32_t { return false; });
}
void nimbex_set_engine_plugin_path(const uint8_t*, int32_t) {
  StandIns::Host::Entry([&] {});
}
int32_t nimbex_utils_get_res_id(const char*, const char*) {
  return StandIns::Host::Entry([&]() -> int32_t { return 0; });
}
void* qlix_connector_get_factory_instance() {
  return StandIns::Host::Entry([&]() -> void* { return nullptr; });
}
