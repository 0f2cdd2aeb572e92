#include "sdk/cloud/core/nimbex_common.h"

#include "engine/core/global.h"

namespace Nimbex {
namespace {

struct CommonState {
  uint32_t MessageSequence = 1;
  std::optional<InitializeInfo> Info;
};

CommonState& State() { return Global<CommonState>::Get(); }

}  // namespace

uint32_t NimbexCommon::MsgSeq() { return State().MessageSequence += 2; }

const InitializeInfo& NimbexCommon::InitializeInfo() {
  if (!State().Info) throw InvalidOperationError("INimbex.Instance.Initialize must be called before using Nimbex!");
  return *State().Info;
}

void NimbexCommon::SetInitializeInfo(std::optional<::Nimbex::InitializeInfo> info) { State().Info = std::move(info); }

}  // namespace Nimbex
