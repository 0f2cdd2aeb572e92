#include "sdk/cloud/core/nimbex_core.h"

#include "engine/core/console.h"
#include "engine/core/global.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbexcore.h"

namespace Nimbex {

NimbexCore& NimbexCore::Instance() { return Engine::Global<NimbexCore>::Get(); }

int NimbexCore::Initialize() { return NIMBEXCORE_ENTRY(nimbexcore_init)(nullptr, 0); }

void NimbexCore::SetLogLevel(int level) { NIMBEXCORE_ENTRY(nimbexcore_setLogLevel)(level); }

bool NimbexCore::SetRemoteConfigUrl(const std::string& url) {
  return NIMBEXCORE_ENTRY(nimbexcore_configure_seturl)(url.c_str());
}

bool NimbexCore::ClearRemoteConfigCache() { return NIMBEXCORE_ENTRY(nimbexcore_configure_clear)(); }

void NimbexCore::OnApplicationQuit() {
  Engine::Console::Info("NimbexCore OnApplicationQuit");
  NIMBEXCORE_ENTRY(nimbexcore_releaseInstance)();
}

}  // namespace Nimbex
