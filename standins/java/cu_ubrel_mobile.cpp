/*
 * Answers the client's questions about its package and storage with paths of the engine, and
 * installs a package by copying it into a folder.
 */
#include "standins/java/cu_ubrel_mobile.h"

#include "engine/core/reflection.h"
#include "engine/device/device.h"
#include "standins/java/android.h"

namespace StandIns {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

std::string NotAvailable(Activity&) { return "error"; }

/// 0, or the system's error number.
int Install(std::string_view package, Activity&) {
  const Path inbox = Paths::PersistentData() / "installer";
  std::error_code error;
  fs::create_directories(inbox, error);
  // These overloads report failure through `error` instead of throwing. The copy sets it anew, so
  // the result is that of the copy: "x/game.apk" becomes "installer/game.apk", replacing an
  // earlier one.
  fs::copy_file(package, inbox / Path(package).filename(), fs::copy_options::overwrite_existing, error);
  return error.value();
}

}  // namespace

void CuUbrelMobile::Describe(TypeBuilder<CuUbrelMobile>& type) {
  type.Static("GetApkAbsPath", [](Activity&) { return Paths::Content().string(); })
      .Static("GetObbAbsPath", &NotAvailable)
      .Static("getVersionCode", &NotAvailable)
      .Static("getBundleId", [](Activity&) { return Device::ProductName(); })
      .Static("GetSDCardPath", [] { return Paths::PersistentData().string(); })
      .Static("installAPK", &Install);
}

}  // namespace StandIns
