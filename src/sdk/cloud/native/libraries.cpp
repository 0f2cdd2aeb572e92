/*
 * Gives each native library a wrapper type of its own, because `Global` is looked up by type and
 * four plain `NativeLibrary` objects could not be told apart.
 */
#include "sdk/cloud/native/libraries.h"

#include "engine/core/global.h"
#include "sdk/cloud/core/nimbex_common.h"

namespace Nimbex::Libraries {
namespace {

struct CloudLibrary {
  NativeLibrary Library{NimbexCommon::PluginName};
};
struct CoreLibrary {
  NativeLibrary Library{NimbexCommon::TolmarPluginName};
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

// Uses `Find` and not `Get`, so that merely asking does not open the library.
bool IsCloudOpen() { return Global<CloudLibrary>::Find() != nullptr; }

}  // namespace Nimbex::Libraries
