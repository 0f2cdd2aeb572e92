#pragma once

namespace Engine {

/// Mesa never frees some of its memory, and is unloaded before the leak checker could tell whose that is. In builds
/// with the address sanitizer this keeps the loaded libraries in place, so that Mesa's leaks can be passed over by
/// name, with the session bus library's, which SDL starts on a desktop. In other builds it does nothing.
void KeepDriverLoaded();

}  // namespace Engine
