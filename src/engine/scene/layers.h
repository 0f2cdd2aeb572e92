#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The names of the object layers, which the build setting "layers" lists in index order. Without it there is
/// just "Default".
class Layers {
 public:
  static constexpr int Count = 32;

  /// -1 when no layer has the name.
  static int IndexOf(std::string_view name);
  /// Empty when the layer has no name.
  static std::string NameOf(int index);
};

}  // namespace Engine
