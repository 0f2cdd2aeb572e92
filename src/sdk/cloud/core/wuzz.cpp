#include "sdk/cloud/core/wuzz.h"

#include "engine/core/assembly.h"
#include "sdk/cloud/native/crossing.h"
#include "sdk/cloud/native/libraries.h"
#include "sdk/cloud/native/nimbex.h"

namespace Nimbex {
namespace {

void OnNetworkChanged(int32_t state) { Wuzz::Instance().WuzzNetworkChangedEvent(static_cast<NetworkState>(state)); }

}  // namespace

void Wuzz::Initialize() {
  NIMBEX_ENTRY(nimbex_target_engine_enable_ui_update)();
  NIMBEX_ENTRY(nimbex_network_SetNetworkChangedCallback)(NativeCallback<OnNetworkChanged>);
}

NetworkState Wuzz::GetNetworkState() const {
  return static_cast<NetworkState>(NIMBEX_ENTRY(nimbex_network_GetNetworkState)());
}

const DetailNetworkInfo& Wuzz::GetDetailNetworkInfo() {
  std::array<uint8_t, 256> buffer{};
  if (NIMBEX_ENTRY(nimbex_network_GetDetailNetworkInfo)(buffer.data(), LengthOf(buffer))) _detail.Decode(buffer);
  return _detail;
}

const Type* Wuzz::GetType(std::string_view name) { return Assembly::Model().Find(name); }

void Wuzz::OnUpdate(float) { NIMBEX_ENTRY(nimbex_target_engine_update)(); }

}  // namespace Nimbex
