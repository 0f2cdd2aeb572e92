#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/assembly.h"
#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path& Location() const { return _location; }

 private:
  Path _location;
};

/// A file system of its own, of a few mebibytes, over a folder for as long as it lives, so that a test can fill a
/// disk. Mounting one needs the right to; without it `IsMounted` is false and the folder is as it was.
class SmallDisk {
 public:
  SmallDisk(Path folder, uint64_t size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool IsMounted() const { return _isMounted; }
  /// Takes all of its free space but `left` bytes, with a file of its own.
  void Fill(uint64_t left = 0);
  /// Gives back what `Fill` took.
  void Empty();

 private:
  Path _folder;
  bool _isMounted = false;
};

/// A quiet application for tests, benchmarks and fuzzers: the engine's types, the sample's plain settings, a fixed
/// random seed, empty temporary content and data folders, and a clock that moves only when it is stepped.
class Sandbox {
 public:
  static constexpr Seconds FrameLength{1.0 / 60};

  Sandbox();
  virtual ~Sandbox() = default;

  /// The checkout, and the folder of the preset that was built.
  static Path SourceFolder();
  static Path BuildFolder();

  void Step(int frames = 1);
  /// Runs frames in which no time passes, real or scaled, so that nothing that follows the clock moves.
  void StepStill(int frames = 1);
  /// Steps the fewest frames that last `duration`.
  void StepFor(Seconds duration);

  /// Writes a file of the content. With an address it is also listed in the catalogue, which is read on first use.
  void WriteContent(const std::string& file, std::string_view text, const std::string& address = {});
  /// Fills the content folder with "sample/content".
  void CopySampleContent();
  /// Opens a scene given as the JSON list of its root objects.
  void OpenScene(std::string_view objects);

  /// The object whose path ends so, active or not; throws when there is none.
  static Ref<SceneObject> Find(std::string_view path);
  template <class T>
  static Ref<T> Find(std::string_view path) {
    return *Find(path)->GetBehaviour<T>();
  }

  /// Quits the application and starts another on the same folders. Only the engine's types are in it.
  void Restart();
  void Shutdown() { _application.reset(); }

 protected:
  /// What `Restart` starts the application with.
  DeviceSetup Setup;

  /// Runs after each restart.
  virtual void OnRestarted() {}

 private:
  TemporaryFolder _folder;
  std::optional<Application> _application;
};

}  // namespace Engine
