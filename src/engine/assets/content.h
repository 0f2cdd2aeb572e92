#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_reader.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/reflection.h"

namespace Engine {

class SceneObject;

/// The game's files, by their path relative to the content folder. Installed resources are searched before the
/// packed content. Everything here completes at once, and fails with a `ContentError` naming the file and the place.
class Content {
 public:
  /// The folder of the installed resources, which the caller has checked, and the files of it that were checked, by
  /// their path below it with "/" between folders; no other file of the folder is read. An empty folder, as at
  /// first, leaves the packed content alone. What was loaded from the folder before is read again.
  static void UseInstalled(Path folder, std::set<std::string, std::less<>> files);

  /// Nothing when the file is missing. A path that leads outside the content is an error.
  static std::optional<Path> TryLocate(std::string_view file);
  static Path Locate(std::string_view file);
  /// The file that "catalogue.json" gives for an address; nothing when it lists none.
  static std::optional<std::string> FileOf(std::string_view address);

  /// An asset, or for `SceneObject` the root of a template. While somebody holds it, loading it again gives the
  /// same object. "file#name" is a part of an asset.
  static std::shared_ptr<Managed> Load(const std::string& file, const Type& wanted);
  template <class T>
  static std::shared_ptr<T> Load(const std::string& file) {
    return std::dynamic_pointer_cast<T>(Load(file, TypeOf<T>()));
  }

  /// The root objects of a scene file, detached.
  static std::vector<std::shared_ptr<SceneObject>> ReadScene(const std::string& file);

  /// Keeps a template for the rest of the run, because links to objects do not own them.
  static void Pin(std::shared_ptr<Managed> loaded);
};

/// A scene file read a step at a time, as `ContentReader::ReadStep` describes, so that the reading can be spread over
/// frames. The file is parsed at construction. Errors name the file, as those of `Content::ReadScene` do.
class SceneReading {
 public:
  explicit SceneReading(std::string file);
  SceneReading(const SceneReading&) = delete;
  SceneReading& operator=(const SceneReading&) = delete;

  /// False when nothing is left.
  bool Step();
  /// From 0 to 1.
  float Progress() const;
  /// Detached; complete once `Step` has returned false.
  const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _reader.Roots(); }
  /// The templates and assets that the file named.
  const std::set<std::shared_ptr<Managed>>& Loaded() const { return _reader.Loaded(); }

 private:
  std::string _file;
  Json _document;
  ContentReader _reader;
};

/// Assets that are found by name, as "resources/<name>.json", and stay loaded for the run.
class Resources {
 public:
  /// Null when there is no such resource or it is no `T`.
  template <class T = Managed>
  static std::shared_ptr<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(LoadAny(name));
  }

 private:
  static std::shared_ptr<Managed> LoadAny(std::string_view name);
};

}  // namespace Engine
