/*
 * Drives preferences, the gallery, Java calls and native libraries, and reads the outcome back
 * from files and from the warnings and errors that the fixture collects. Restart() separates what
 * was stored from what was only in memory. Work on other threads is joined before its results are
 * checked. The last test stands outside the fixture because it ends its process.
 */
#include <dlfcn.h>

#include <atomic>
#include <thread>

#include "engine/device/build_settings.h"
#include "engine/device/gallery.h"
#include "engine/device/java.h"
#include "engine/device/native_library.h"
#include "engine/device/preferences.h"
#include "standins/java/java_standins.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class DeviceTest : public EngineTest {
 protected:
  /// The saved picture's path, or the empty text.
  std::string SavePicture(std::string_view content, std::string_view album = "sea") {
    // The callback holds a copy of this source, and a result set through the copy completes the
    // task awaited below.
    const CompletionSource<std::string> saved;
    Gallery::SaveImage(AsBytes(content), album, "day.png",
                       [saved](bool success, const std::string& path) { saved.TrySetResult(success ? path : ""); });
    // This holds for refused saves too: their failure also arrives through the callback, as an
    // empty path.
    EXPECT_TRUE(Gallery::IsBusy());
    return Await(saved.GetTask());
  }
};

TEST_F(DeviceTest, PreferencesSurviveARestartAndADamagedFileIsIgnored) {
  Preferences::SetInt("Level", 3);
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level"), 3);
  EXPECT_EQ(Preferences::GetText("Level", "none"), "none");

  // The array is never closed, so the file cannot be parsed. Reading it must cost one warning and
  // leave the defaults in force, not stop the start.
  Files::Write(Paths::PersistentData() / "preferences.json", "[3");
  Restart();
  EXPECT_EQ(Preferences::GetInt("Level", -1), -1);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("preferences")));
}

TEST_F(DeviceTest, TheGalleryNeverOverwritesAndStaysInItsFolder) {
  EXPECT_EQ(Gallery::RequestWritePermission(), PermissionState::Granted);
  const std::string first = SavePicture("first");
  EXPECT_EQ(SavePicture("second"), Gallery::Folder() / "sea/day (2).png");
  EXPECT_EQ(Files::ReadText(first), "first");

  EXPECT_EQ(SavePicture("outside", ".."), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a place in the gallery")));
}

TEST_F(DeviceTest, ADeniedPermissionIsRememberedAndStopsTheGallery) {
  BuildSettings::Set("denied_permissions", Json::Array{Gallery::WritePermission});
  // Checking only reports that the question is still open; it is the request below that turns the
  // answer into Denied.
  EXPECT_EQ(Gallery::CheckWritePermission(), PermissionState::ShouldAsk);
  EXPECT_EQ(Gallery::RequestWritePermission(), PermissionState::Denied);

  Restart();
  EXPECT_EQ(Gallery::RequestWritePermission(), PermissionState::Denied);
  EXPECT_EQ(SavePicture("picture"), "");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not permitted")));
}

TEST_F(DeviceTest, JavaCallsFromOtherThreadsNeedAnAttachment) {
  StandIns::RegisterJavaClasses();
  EXPECT_THROW(JavaClass("no.such.Class"), JavaError);
  // A new thread is unknown to the Java runtime, so the first copy throws. The scope attaches the
  // thread until the lambda ends, and the join makes sure the file is written before it is read.
  std::jthread([] {
    const auto copy = [] { Java::CurrentActivity().Call("CopyText2Clipboard", "三叶虫"); };
    EXPECT_THROW(copy(), JavaError);
    const JavaThreadScope attached;
    copy();
  }).join();
  EXPECT_EQ(Files::ReadText(Paths::PersistentData() / "clipboard.txt"), "三叶虫");
}

TEST_F(DeviceTest, AMissingNativeLibraryIsNamed) {
  EXPECT_THAT([] { NativeLibrary("absent").Entry<void()>("entry"); }, ThrowsWith<NativeLibraryError>("libabsent.so"));
}

TEST_F(DeviceTest, ANativeEntryIsLookedUpOnceAndThenKept) {
  // Being static, the counter can be used by a lambda that captures nothing. It is set to 0 by
  // hand because it outlives a single run of the test.
  static std::atomic<int> lookups;
  lookups = 0;
  NativeLibrary library("VeskEngineAdapter", [](void* handle, const char* name) {
    // Only this name is counted, so lookups of other entries cannot disturb the result.
    if (std::string_view(name) == "autoLoginAdapter") ++lookups;
    return dlsym(handle, name);
  });
  std::vector<void*> found(4);
  std::vector<std::jthread> callers;
  // Each thread writes only to its own slot, and the vector never grows, so the references stay
  // valid.
  for (void*& entry : found) {
    callers.emplace_back([&] {
      for (int call = 0; call < 3; ++call) entry = reinterpret_cast<void*>(library.Entry<void()>("autoLoginAdapter"));
    });
  }
  // Destroying the jthreads joins them; without this the checks below would race with the callers.
  callers.clear();
  EXPECT_EQ(lookups, 1);
  EXPECT_THAT(found, testing::Each(found[0]));
}

TEST(UnhandledErrorDeathTest, ReachesTheHookBeforeTheProcessEnds) {
  const auto crash = [] {
    const Application application({});
    Console::UnhandledError().Add([](const std::exception& error) { Console::Info(ErrorKind(error) + " was hooked"); });
    std::thread([] { throw FormatError("loose"); }).join();
  };
  // The statement runs in a child process, where the exception leaves its thread and terminates
  // the program. The pattern fixes the order: first the hook's line, then the error's.
  EXPECT_DEATH(crash(), "\\[info\\] FormatError was hooked\n\\[error\\] FormatError: loose");
}

}  // namespace
}  // namespace Engine
