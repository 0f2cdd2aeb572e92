#pragma once

#include "engine/device/native_library.h"

// An entry of one of the publisher's libraries, as its C header declares it: `NIMBEX_ENTRY(nimbex_quit)()`.
#define NIMBEX_ENTRY(name) OBEL_ENTRY(::Nimbex::Libraries::Cloud(), name)
#define NIMBEXCORE_ENTRY(name) OBEL_ENTRY(::Nimbex::Libraries::Core(), name)
#define ORLIX_ENTRY(name) OBEL_ENTRY(::Nimbex::Libraries::Robot(), name)
#define QUORL_ENTRY(name) OBEL_ENTRY(::Nimbex::Libraries::Reports(), name)

/// The native libraries of the cloud SDK. Process-wide state that calls one of them from its destructor asks for the
/// library in its constructor, so that the library outlives it.
namespace Nimbex::Libraries {

/// "nimbex": the pump, connectors, directory, queue, lock-step and the update service.
Engine::NativeLibrary& Cloud();
/// "nimbexcore": start-up and remote configuration.
Engine::NativeLibrary& Core();
/// "orlix": the customer-service robot.
Engine::NativeLibrary& Robot();
/// "QuorlAgent": data reports.
Engine::NativeLibrary& Reports();

/// False before `Cloud` is first asked for, and once the application has closed it. This is the test for destructors.
bool IsCloudOpen();

}  // namespace Nimbex::Libraries
