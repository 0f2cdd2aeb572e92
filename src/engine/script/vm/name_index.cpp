/*
 * Registers a type under each tail of its dotted name and looks types up by such a name. It stores
 * the address of the type, so the type must outlive the index.
 */
#include "engine/script/vm/name_index.h"

#include "engine/core/text.h"

namespace Engine::Vm {

void NameIndex::Add(const Type& type, Origin origin) {
  if (Contains(type.FullName(), "<")) return;  // Script code could not spell it.
  const std::vector<std::string> steps = Split(type.FullName(), ".");
  for (size_t first = 0; first < steps.size(); ++first) {
    const auto name = std::span(steps).subspan(first);
    const Claim claim{&type, {origin, first}};
    Claim& held = _types.try_emplace(Join(name, "."), claim).first->second;
    if (claim.Rank < held.Rank) held = claim;
    // "A.B.C" gives the scopes "A" and "A.B", then "B".
    for (size_t length = 1; length < name.size(); ++length) _scopes.insert(Join(name.first(length), "."));
  }
}

const Type* NameIndex::Find(std::string_view name) const {
  const auto claim = _types.find(name);
  return claim != _types.end() ? claim->second.Claimant : nullptr;
}

}  // namespace Engine::Vm
