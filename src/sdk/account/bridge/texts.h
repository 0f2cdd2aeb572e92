#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/ref.h"

namespace Nimbex::Vesk {

using namespace Engine;

/// The SDK tells an absent text from an empty one: it crosses as a null pointer, and is left out of JSON.
using OptionalText = std::optional<std::string>;
using TextArgument = const OptionalText&;
/// Crosses as a JSON object.
using TextMap = std::map<std::string, std::string>;

}  // namespace Nimbex::Vesk
