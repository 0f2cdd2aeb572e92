#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// Makes the renderers on and below its object one unit in the drawing order: they are sorted among themselves, and
/// nothing else comes between them.
class SortingGroup : public Behaviour {
 public:
  /// The whole group's order among its neighbours.
  int SortingOrder = 0;

  /// Whether z counts among the members. A canvas says no, which leaves the order of the hierarchy.
  virtual bool SortsByDistance() const { return true; }

  static void Describe(TypeBuilder<SortingGroup>& type);
};

}  // namespace Engine
