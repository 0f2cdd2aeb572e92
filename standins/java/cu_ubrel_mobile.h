#pragma once

#include "engine/core/ref.h"

namespace StandIns {

/// "com.morlava.nimbex.ferrow.CuUbrelMobile". The program package is the content folder, and has neither expansion
/// files nor a version code. The installer is the folder "installer" in the data folder, which gets a copy of each
/// package handed to it.
struct CuUbrelMobile {
  static void Describe(Engine::TypeBuilder<CuUbrelMobile>& type);
};

}  // namespace StandIns
