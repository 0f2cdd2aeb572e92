/*
 * Turns compiler type information into the dotted names of descriptions and into wording for
 * messages.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/text.h"
#include "engine/core/type.h"

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `std::free`, and returns null on failure, when
  // the raw name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return Replace(Replace(name ? name.get() : type.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string_view ShortTypeName(std::string_view fullName) {
  // Searching back from the first < skips dots in template arguments: Engine.List<Engine.Item>
  // gives List<Engine.Item>. A name without dots stays whole, since `npos` + 1 is 0.
  return fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
}

std::string TypeNoun(const Type& type) {
  switch (type.Kind()) {
    case TypeKind::Void: return "nothing";
    case TypeKind::Text: return "text";
    case TypeKind::Bytes: return "bytes";
    case TypeKind::Vector: return Format("Vector{0}", type.Shape().Size);
    case TypeKind::List: return "a list";
    case TypeKind::Map: return "a map";
    case TypeKind::Callback: return "a callback";
    case TypeKind::Task: return "a task";
    default: return type.Name();
  }
}

}  // namespace Engine
