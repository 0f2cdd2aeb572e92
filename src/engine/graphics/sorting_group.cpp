/*
 * Registers the group's sorting order as a field, on top of Behaviour's own.
 */
#include "engine/graphics/sorting_group.h"

#include "engine/core/reflection.h"

namespace Engine {

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type) {
  type.Base<Behaviour>().Field("SortingOrder", &SortingGroup::SortingOrder);
}

}  // namespace Engine
