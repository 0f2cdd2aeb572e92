/*
 * Describes three Android classes to the reflection system under their Java member names, with the
 * persistent data folder in place of device storage.
 */
#include "standins/java/android.h"

#include "engine/core/reflection.h"
#include "engine/device/device.h"

namespace StandIns {

using namespace Engine;

// The application context is the activity itself, returned by reference, so callers reach the same
// object either way.
void Activity::Describe(TypeBuilder<Activity>& type) {
  // A computer has neither a carrier nor a mobile network.
  type.Method("getApplicationContext", [](Activity& self) -> Activity& { return self; })
      .Method("GetMobileCarrier", [](Activity&) { return std::string(); })
      .Method("GetNetworkType", [](Activity&) { return std::string(); })
      .Method("CopyText2Clipboard",
              [](Activity&, std::string_view text) { Files::Write(Paths::PersistentData() / "clipboard.txt", text); });
}

void File::Describe(TypeBuilder<File>& type) { type.Method("getAbsolutePath", &File::AbsolutePath); }

void Environment::Describe(TypeBuilder<Environment>& type) {
  // The value goes back in as `kind`, giving the path "DCIM" in the data folder; nothing here
  // creates that folder.
  type.StaticProperty("DIRECTORY_DCIM", [] { return std::string("DCIM"); })
      .Static("getExternalStoragePublicDirectory",
              [](std::string_view kind) { return File{(Paths::PersistentData() / kind).string()}; });
}

}  // namespace StandIns
