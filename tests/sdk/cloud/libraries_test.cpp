/*
 * Checks that a restart closes the cloud library and that the next call through an entry opens it
 * again.
 */
#include "sdk/cloud/native/libraries.h"

#include "sdk/cloud/native/nimbex.h"
#include "support/engine_test.h"

namespace Nimbex {
namespace {

using LibrariesTest = Engine::EngineTest;

TEST_F(LibrariesTest, EachRunOpensTheLibraryAnew) {
  NIMBEX_ENTRY(nimbex_target_engine_update)();
  Restart();
  EXPECT_FALSE(Libraries::IsCloudOpen());
  NIMBEX_ENTRY(nimbex_target_engine_update)();
  EXPECT_TRUE(Libraries::IsCloudOpen());
}

}  // namespace
}  // namespace Nimbex
