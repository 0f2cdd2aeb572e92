#include <dlfcn.h>

#include "engine/core/text.h"
#include "engine/device/native_library.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

/// Calls an entry without arguments and gives its result as a number: 0 for none, a pointer's address.
template <class Result>
int64_t Call(void* entry) {
  const auto function = reinterpret_cast<Result (*)()>(entry);
  if constexpr (std::is_void_v<Result>) {
    function();
    return 0;
  } else if constexpr (std::is_pointer_v<Result>) {
    return reinterpret_cast<intptr_t>(function());
  } else {
    return function();
  }
}

/// An entry of each library, and of each part of the largest, that uses the library's state. Each wraps its body in
/// the stand-ins' one entry wrapper, which is what these calls reach.
struct StandInEntry {
  const char* Library;
  const char* Name;
  int64_t (*Caller)(void*);
  /// What the entry answers before the host has attached.
  int64_t Refusal;
};

constexpr StandInEntry Entries[] = {
    {"nimbexcore", "nimbexcore_configure_clear", &Call<int32_t>, 0},
    {"nimbexcore", "nimbexcore_releaseInstance", &Call<void>, 0},
    {"nimbex", "nimbex_quit", &Call<void>, 0},
    {"nimbex", "nimbex_sevrin_isconnected", &Call<int32_t>, 0},
    {"nimbex", "nimbex_sevrin_queryall", &Call<int32_t>, 9},
    {"nimbex", "nimbex_lockstep_get_status", &Call<int32_t>, 0},
    {"nimbex", "nimbex_queue_exit", &Call<int32_t>, 0},
    {"nimbex", "CreateVersionManager", &Call<void*>, 0},
    {"nimbex", "CreateDataManager", &Call<void*>, 0},
    {"nimbex", "CreateSkarnManager", &Call<void*>, 0},
    {"orlix", "Orlix_Close", &Call<void>, 0},
    {"QuorlAgent", "quorl_release_instance", &Call<void>, 0},
    {"VeskEngineAdapter", "getLoginRetAdapter", &Call<char*>, 0},
    {"VeskEngineAdapter", "autoLoginAdapter", &Call<void>, 0},
};

class StandInEntriesTest : public EngineTest {};

TEST_F(StandInEntriesTest, RefuseBeforeTheHostAttachesAndAfterItHasLeft) {
  for (const bool hasBeenAttached : {false, true}) {
    for (const auto& [library, name, call, refusal] : Entries) {
      SCOPED_TRACE(name);
      const Path file = Paths::NativeLibraries() / Format("lib{0}.so", library);
      if (hasBeenAttached) {
        NativeLibrary attached(library);
        attached.Entry<void()>(name);
      }
      // Opening the file again gives the same library, attached or not as the client left it.
      void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
      ASSERT_TRUE(handle) << dlerror();
      void* entry = dlsym(handle, name);
      ASSERT_TRUE(entry);
      // Without the host a library has no application of its own, and its console writes to standard error alone:
      // a body that ran and failed would leave its error there, under the same answer.
      testing::internal::CaptureStderr();
      const int64_t answer = call(entry);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      EXPECT_EQ(answer, refusal);
      dlclose(handle);
    }
  }
}

}  // namespace
}  // namespace Engine
