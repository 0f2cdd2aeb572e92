/*
 * Gives tests a disposable world: temporary folders, a small disk that can be filled, and an
 * application whose clock a test moves by hand. Constructing a Sandbox fills in `Setup` and calls
 * `Restart`, which later restarts repeat on the same folders. Scenes also go through a content
 * file rather than straight into the world.
 */
#include "support/sandbox.h"

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/assets/content.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/engine_types.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Walks depth first, parents before children, and keeps the first match. The added slash makes
// whole names match: "/Deck" fits "Boat/Deck" and a root "Deck", but not "Boat/ForeDeck".
void Search(SceneObject& object, const std::string& ending, Ref<SceneObject>& found) {
  if (!found && ("/" + object.Path()).ends_with(ending)) found = object;
  object.ForEachChild([&](SceneObject& child) { Search(child, ending, found); });
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "obel-XXXXXX";
  // mkdtemp replaces the X's in place, so afterwards `pattern` is the name of the folder it made.
  if (!mkdtemp(pattern.data())) throw IoError("Cannot make a temporary folder.");
  _location = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_location, ignored);
}

SmallDisk::SmallDisk(Path folder, uint64_t size) : _folder(std::move(folder)) {
  fs::create_directories(_folder);
  _isMounted = mount("tmpfs", _folder.c_str(), "tmpfs", 0, Format("size={0}", size).c_str()) == 0;
}

SmallDisk::~SmallDisk() {
  // Files may still be open on it.
  if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
}

// Needs the mount: without it the figures are those of the disk beneath the folder. With 10000
// bytes free and `left` 1000 it writes 4096, 4096 and 808 bytes; when `left` is no less than the
// free space it writes nothing.
void SmallDisk::Fill(uint64_t left) {
  struct statvfs disk{};
  if (statvfs(_folder.c_str(), &disk) != 0) throw IoError("Cannot read the size of a small disk.");
  const uint64_t free = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
  std::ofstream filler(_folder / ".filler", std::ios::binary | std::ios::app);
  const std::string block(4096, 'f');
  for (uint64_t taken = 0; taken + left < free && filler; taken += block.size()) {
    filler.write(block.data(), static_cast<std::streamsize>(std::min<uint64_t>(block.size(), free - left - taken)));
  }
  filler.flush();
}

void SmallDisk::Empty() { fs::remove(_folder / ".filler"); }

Sandbox::Sandbox() {
  Setup = {.ContentFolder = _folder.Location() / "content",
           .DataFolder = _folder.Location() / "data",
           .LibraryFolder = BuildFolder() / "lib",
           .Settings = Json::Parse(Files::ReadText(SourceFolder() / "sample/settings.json"), Json::Comments::Allow)};
  fs::create_directories(Setup.ContentFolder);
  Restart();
}

Path Sandbox::SourceFolder() { return SOURCE_FOLDER; }

Path Sandbox::BuildFolder() { return BUILD_FOLDER; }

void Sandbox::Restart() {
  _application.reset();
  _application.emplace(Setup);
  Console::SetEcho(std::getenv("OBEL_TEST_ECHO") != nullptr);
  Random::Seed(1);
  AddEngineTypes(Assembly::Model());
  // While the constructor runs, this virtual call reaches the empty version of Sandbox itself, not
  // an override.
  OnRestarted();
}

void Sandbox::Step(int frames) {
  for (int i = 0; i < frames; ++i) Require(_application).RunFrame(FrameLength);
}

void Sandbox::StepStill(int frames) {
  for (int i = 0; i < frames; ++i) Require(_application).RunFrame(Seconds(0));
}

// The small subtraction absorbs rounding: 30.0000001 frames stay 30 instead of becoming 31, while
// 6.6 become 7.
void Sandbox::StepFor(Seconds duration) { Step(static_cast<int>(std::ceil(duration / FrameLength - 1e-6))); }

void Sandbox::WriteContent(const std::string& file, std::string_view text, const std::string& address) {
  Files::Write(Setup.ContentFolder / file, text);
  if (address.empty()) return;
  const Path catalogue = Setup.ContentFolder / "catalogue.json";
  Json entries = fs::exists(catalogue) ? Json::Parse(Files::ReadText(catalogue), Json::Comments::Allow) : Json();
  Files::Write(catalogue, entries.Set(address, file).Dump());
}

// Replaces files of the same name, so a test's own version of one must be written afterwards.
void Sandbox::CopySampleContent() {
  fs::copy(SourceFolder() / "sample/content", Setup.ContentFolder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Sandbox::OpenScene(std::string_view objects) {
  WriteContent("scene.json", Format("{{\"objects\": {0}}}", objects));
  World::Get().OpenScene("scene", Content::ReadScene("scene.json"));
}

Ref<SceneObject> Sandbox::Find(std::string_view path) {
  Ref<SceneObject> found;
  World::Get().ForEachRoot([&](SceneObject& root) { Search(root, Format("/{0}", path), found); });
  if (!found) throw KeyNotFoundError(Format("There is no object \"{0}\".", path));
  return found;
}

}  // namespace Engine
