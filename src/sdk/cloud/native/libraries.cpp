#include "sdk/cloud/native/libraries.h"

#include "engine/core/global.h"

namespace Nimbex::Libraries {
namespace {

using Engine::Global;
using Engine::NativeLibrary;

struct CloudLibrary {
  NativeLibrary Library{"nimbex"};
};
struct CoreLibrary {
  NativeLibrary Library{"nimbexcore"};
};
struct RobotLibrary {
  NativeLibrary Library{"orlix"};
};
struct ReportsLibrary {
  NativeLibrary Library{"QuorlAgent"};
};

}  // namespace

NativeLibrary& Cloud() { return Global<CloudLibrary>::Get().Library; }
NativeLibrary& Core() { return Global<CoreLibrary>::Get().Library; }
NativeLibrary& Robot() { return Global<RobotLibrary>::Get().Library; }
NativeLibrary& Reports() { return Global<ReportsLibrary>::Get().Library; }

bool IsCloudOpen() { return Global<CloudLibrary>::Find() != nullptr; }

}  // namespace Nimbex::Libraries
