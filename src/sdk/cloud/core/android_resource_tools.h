#pragma once

#include <string>
#include <string_view>

namespace Nimbex {

namespace AndroidResourceType {

constexpr const char* ID = "id";
constexpr const char* Layout = "layout";
constexpr const char* Drawable = "drawable";
constexpr const char* Menu = "menu";
constexpr const char* String = "string";
constexpr const char* Style = "style";

/// Whether the name is exactly one of the above.
bool Valied(std::string_view typeName);

}  // namespace AndroidResourceType

namespace AndroidResourceTools {

/// The id of a resource in the program package; 0 for a type that is not an `AndroidResourceType`.
int GetResourceID(const std::string& resName, const std::string& typeName);

}  // namespace AndroidResourceTools
}  // namespace Nimbex
