#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/type.h"

namespace Engine::Vm {

/// The names under which script code finds types: "ObelModel.MusicType.Others" is also "MusicType.Others" and "Others".
/// Where two types share a name, a script class wins, then the less deeply nested type, then the earlier one.
class NameIndex {
 public:
  enum class Origin { Script, Client };

  void Add(const Type& type, Origin origin);

  const Type* Find(std::string_view name) const;
  /// Whether the name of some type goes on from this one.
  bool IsScope(std::string_view name) const { return _scopes.contains(name); }

 private:
  struct Claim {
    const Type* Claimant;
    std::pair<Origin, size_t> Rank;
  };

  std::map<std::string, Claim, std::less<>> _types;
  std::set<std::string, std::less<>> _scopes;
};

}  // namespace Engine::Vm
