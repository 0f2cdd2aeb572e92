#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The keys of one described field: `["Tail", "LocalRotation.z", [[0, -10], [0.5, 10]]]`. Numbers, vectors and colours
/// glide from key to key; any other value, such as a flag or a sprite, changes at its key.
class AnimationChannel {
 public:
  /// The time of the last key.
  float End() const { return _keys.Keys.back().Time; }
  /// The object or behaviour below `root` that has the field; empty when there is none.
  Ref<Managed> FindTarget(const SceneObject& root) const;
  /// Moves the field the share `weight` of the way from what it is to what the keys say.
  void Apply(Managed& target, float time, float weight) const;

  /// As it was written: a path from the root ("." for itself), then ":Type" for one of that object's behaviours.
  const std::string& Target() const { return _target; }

  static void Describe(TypeBuilder<AnimationChannel>& type);

 private:
  /// Finds the field and converts the keys to its type, so that a mistake fails the load.
  void Prepare();

  std::string _target;
  /// A field's name, and for one component of it ".x", ".y", ".z" or ".r", ".g", ".b", ".a".
  std::string _fieldName;
  Keyframes<Value> _writtenKeys;

  const Type* _behaviourType = nullptr;
  const FieldInfo* _field = nullptr;
  std::optional<int> _component;
  Keyframes<Value> _keys;
};

}  // namespace Engine
