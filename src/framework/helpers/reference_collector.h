#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/model.h"

namespace ObelModel {

/// An entry of a `ReferenceCollector`. In a file it is `["Title", "./Panel/Title"]`, `["Icon", "./Icon:Image"]` or
/// `["Sound", {"file": "audio/ding.mp3"}]`.
struct ReferenceCollectorData {
  std::string key;
  /// A scene object, a behaviour or an asset.
  Ref<Managed> target;

  static void Describe(TypeBuilder<ReferenceCollectorData>& type);
};

/// Orders entries by the bytes of their keys.
struct ReferenceCollectorDataComparer {
  bool operator()(const ReferenceCollectorData& left, const ReferenceCollectorData& right) const {
    return left.key < right.key;
  }
};

/// A table of named links through which code finds the parts of a template, wherever the artist has put them.
class ReferenceCollector final : public Behaviour {
 public:
  /// Read when the behaviour is loaded or copied. Of two entries with one key, the first counts.
  std::vector<ReferenceCollectorData> data;

  /// Empty when the key is absent.
  Ref<Managed> GetObject(std::string_view key) const;

  /// Empty when the entry is no `T`. An absent key also logs an error.
  template <std::derived_from<Managed> T>
  Ref<T> Get(std::string_view key) const {
    return Get(TypeOf<T>(), key).template As<T>();
  }
  Ref<Managed> Get(const Type& type, std::string_view key) const;

  /// A behaviour of the scene object under `name`. It is an error, which is logged, when that has none.
  template <std::derived_from<Behaviour> T>
  Ref<T> GetComponent(std::string_view name) const {
    return GetComponent(TypeOf<T>(), name).template As<T>();
  }
  Ref<Behaviour> GetComponent(const Type& type, std::string_view name) const;

  /// Editing operations, which do nothing in the client.
  void Sort() {}
  void Remove(std::string_view /*key*/) {}

  static void Describe(TypeBuilder<ReferenceCollector>& type);

 private:
  void IndexEntries();

  std::map<std::string, Ref<Managed>, std::less<>> _dict;
};

}  // namespace ObelModel
