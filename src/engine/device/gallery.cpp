/*
 * Writes a picture during the call itself but reports the outcome later, through a function posted
 * to the frame loop.
 */
#include "engine/device/gallery.h"

#include "engine/core/console.h"
#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

struct Saves {
  int Unreported = 0;
};

Path Store(ByteView picture, std::string_view album, std::string_view fileName) {
  if (!Permissions::IsGranted(Gallery::WritePermission)) throw IoError("Writing to the gallery is not permitted.");
  const std::optional<Path> wanted = Files::Inside(Gallery::Folder(), Format("{0}/{1}", album, fileName));
  if (!wanted) throw ArgumentError(Format("\"{0}/{1}\" is not a place in the gallery.", album, fileName));

  Path file = *wanted;
  for (int number = 2; std::filesystem::exists(file); ++number) {
    // The name is built from `wanted`, not from the last attempt: after "cat (2).png" comes "cat
    // (3).png", not "cat (2) (3).png".
    file.replace_filename(Format("{0} ({1}){2}", wanted->stem().string(), number, wanted->extension().string()));
  }
  Files::Write(file, picture);
  return file;
}

}  // namespace

Path Gallery::Folder() { return Paths::PersistentData() / "Gallery"; }

bool Gallery::IsBusy() { return Global<Saves>::Get().Unreported > 0; }

void Gallery::SaveImage(ByteView picture, std::string_view album, std::string_view fileName, SaveCallback done) {
  std::string path;
  // The path is assigned only when `Store` returns, so an empty path means failure in the report
  // below.
  Guarded([&] { path = Store(picture, album, fileName); });
  ++Global<Saves>::Get().Unreported;
  FrameLoop::Post([path, done = std::move(done)] {
    // Counted down before the callback runs, so the callback does not find its own save still busy
    // and may start another.
    --Global<Saves>::Get().Unreported;
    if (done) done(!path.empty(), path);
  });
}

}  // namespace Engine
