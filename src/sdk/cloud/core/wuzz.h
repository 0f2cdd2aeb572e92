#pragma once

#include "engine/core/event.h"
#include "sdk/cloud/core/zentor_object.h"
#include "sdk/cloud/records/network_records.h"

namespace Nimbex {

using NetworkStateChangedNotify = Callback<void(NetworkState)>;

/// Pumps the native SDK once a frame, which is when that makes its calls to objects, and reports the network's state.
class Wuzz : public ZentorObject {
 public:
  static Wuzz& Instance() { return Single<Wuzz>(); }

  Wuzz() : ZentorObject(false, true) {}

  /// Tells the native library that it is pumped, and asks it for changes of the network.
  void Initialize();

  NetworkState GetNetworkState() const;
  /// Always the same record; a failed query leaves the previous answer in it.
  const DetailNetworkInfo& GetDetailNetworkInfo();

  using ZentorObject::GetType;
  /// The class of that name among the client's; null when there is none.
  static const Type* GetType(std::string_view name);

  Multicast<NetworkStateChangedNotify> WuzzNetworkChangedEvent;

 protected:
  void OnUpdate(float deltaTime) override;

 private:
  DetailNetworkInfo _detail;
};

}  // namespace Nimbex
