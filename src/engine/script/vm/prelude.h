#pragma once

#include <string_view>

namespace Engine::Vm {

/// The part of the environment that is written in Lua. It takes the function that declares a class and a random seed,
/// and returns the helpers that compiled code needs.
extern const std::string_view Prelude;

}  // namespace Engine::Vm
