#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "sdk/account/bridge/texts.h"

namespace Nimbex::Vesk {

/// Starts the crash agent in a scene that runs without the account SDK, then removes itself.
class WirrelInit final : public Behaviour {
 public:
  std::string WirrelAppID = "YOUR APP ID GOES HERE";

  static void Describe(TypeBuilder<WirrelInit>& type);

 private:
  void OnCreated() override;
};

}  // namespace Nimbex::Vesk
