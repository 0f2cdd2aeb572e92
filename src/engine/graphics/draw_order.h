#pragma once

#include <array>
#include <compare>
#include <vector>

#include "engine/graphics/renderer.h"

namespace Engine {

/// An object's place in the picture: the greater one is drawn later, and so in front. Camera depth decides first.
/// Then, from the outermost sorting group inwards: the sorting order, nearness (lower z), and the order of the
/// hierarchy. Places can be compared until the hierarchy changes.
class DrawOrder {
 public:
  /// The place of the object's renderer under the last camera that sees it. An object without one, such as a bare
  /// collider, takes that of the first renderer below it, or else stands where one of order 0 would.
  static DrawOrder Of(const SceneObject& object);

  std::partial_ordering operator<=>(const DrawOrder&) const = default;

 private:
  friend class DrawQueue;

  /// Groups that are nested deeper are dissolved into the group around them.
  static constexpr int DeepestNesting = 5;

  struct Step {
    int Order = 0;
    float Nearness = 0;
    /// The object's number in a depth-first walk of the world, from 1.
    int Sequence = 0;

    std::partial_ordering operator<=>(const Step&) const = default;
  };

  static DrawOrder Around(const SceneObject& object);
  /// The place of a member of the group that this place stands for.
  DrawOrder Member(const SceneObject& object, int order, int sequence) const;
  /// Steps into the object's sorting group, when it has one.
  void Enter(const SceneObject& object, int sequence);

  float _cameraDepth = 0;
  std::array<Step, DeepestNesting + 1> _steps;
  int _nesting = 0;
  bool _sortsByDistance = true;
};

/// The world's running renderers from back to front. It keeps its memory from frame to frame.
class DrawQueue {
 public:
  /// The renderers are valid until an object or a behaviour is destroyed.
  const std::vector<Renderer*>& Collect();

 private:
  struct Entry {
    DrawOrder Place;
    Renderer* Target;
  };

  void Visit(const SceneObject& object, DrawOrder group, int& sequence);

  std::vector<Entry> _entries;
  std::vector<const Entry*> _order;
  std::vector<Renderer*> _renderers;
};

}  // namespace Engine
