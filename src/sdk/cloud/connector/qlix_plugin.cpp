#include "sdk/cloud/connector/qlix_plugin.h"

#include "engine/core/global.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {

QlixPlugin& QlixPlugin::Instance() { return Engine::Global<QlixPlugin>::Get(); }

void* QlixPlugin::GetConnectorFactory() const { return NIMBEX_ENTRY(qlix_connector_get_factory_instance)(); }

}  // namespace Nimbex
