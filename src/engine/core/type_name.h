#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Type;

/// The type's name with dots between its scopes, such as "Engine.SceneObject".
std::string FullTypeName(const std::type_info& type);
/// The last scope of a full name; template arguments stay as they are.
std::string_view ShortTypeName(std::string_view fullName);
/// What a message calls the type, such as "text", "a list" or "SceneObject".
std::string TypeNoun(const Type& type);

}  // namespace Engine
