// The network's state, as the kernel lists its interfaces.

#include "engine/core/files.h"
#include "sdk/cloud/native/nimbex.h"
#include "sdk/cloud/records/network_records.h"
#include "standins/host/host.h"
#include "standins/nimbex/pump.h"

#include <fstream>

using namespace StandIns;

namespace {

struct NetworkWatch {
  static constexpr int PumpsBetweenLooks = 300;

  NimbexNetworkChangedDelegate Callback = nullptr;
  NetworkState Reported = NetworkState::NotReachable;
  int Pumps = 0;
  bool IsRunning = false;
};

NetworkState CurrentState() {
  NetworkState state = NetworkState::NotReachable;
  std::error_code error;
  for (std::filesystem::directory_iterator each("/sys/class/net", error), end; each != end; each.increment(error)) {
    bool hasCarrier = false;
    std::ifstream(each->path() / "carrier") >> hasCarrier;
    if (!hasCarrier || each->path().filename() == "lo") continue;
    if (std::filesystem::exists(each->path() / "wireless", error)) return NetworkState::ReachableViaWiFi;
    state = NetworkState::ReachableViaOthers;
  }
  return state;
}

void Watch() {
  Pump::Post(Watch);
  NetworkWatch& watch = Global<NetworkWatch>::Get();
  if (++watch.Pumps < NetworkWatch::PumpsBetweenLooks) return;
  watch.Pumps = 0;
  const NetworkState state = CurrentState();
  if (std::exchange(watch.Reported, state) != state && watch.Callback) watch.Callback(static_cast<int32_t>(state));
}

}  // namespace

int32_t nimbex_network_GetNetworkState() {
  return StandIns::Host::Entry([&]() -> int32_t { return static_cast<int32_t>(CurrentState()); });
}

int32_t nimbex_network_GetDetailNetworkInfo(uint8_t* buffer, int32_t capacity) {
  return StandIns::Host::Entry([&]() -> int32_t {
    DetailNetworkInfo info;
    // The two enumerations agree on every state but the mobile ones.
    info.DetailState = static_cast<DetailNetworkState>(CurrentState());
    return HandOut(info, buffer, capacity);
  });
}

void nimbex_network_SetNetworkChangedCallback(NimbexNetworkChangedDelegate callback) {
  StandIns::Host::Entry([&] {
    NetworkWatch& watch = Global<NetworkWatch>::Get();
    watch.Callback = callback;
    watch.Reported = CurrentState();
    if (!std::exchange(watch.IsRunning, true)) Pump::Post(Watch);
  });
}
