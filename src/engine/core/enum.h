#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives an enumeration's members their names for texts, content files and script code. It stands right after the
/// enumeration (or the class that holds it), in the same namespace: `OBEL_ENUM(UILayer, None, Page, Window);`
#define OBEL_ENUM(Enumeration, ...)                                                                       \
  [[maybe_unused]] inline std::span<const ::Engine::EnumMember> DescribeEnum(Enumeration) {               \
    using enum Enumeration;                                                                               \
    static const auto* members = ::Engine::Detail::ListMembers<Enumeration>(#__VA_ARGS__, {__VA_ARGS__}); \
    return *members;                                                                                      \
  }                                                                                                       \
  static_assert(std::is_enum_v<Enumeration>)

namespace Engine {

struct EnumMember {
  std::string Name;
  int64_t Number;
};

namespace Detail {

const std::vector<EnumMember>* ListMembers(std::string_view names, const std::vector<int64_t>& numbers);

template <class E>
const std::vector<EnumMember>* ListMembers(std::string_view names, std::initializer_list<E> values) {
  std::vector<int64_t> numbers;
  for (const E value : values) numbers.push_back(static_cast<int64_t>(value));
  return ListMembers(names, numbers);
}

}  // namespace Detail

/// The member's name, or the number in decimal when no member has it.
std::string EnumName(std::span<const EnumMember> members, int64_t number);
std::optional<int64_t> FindEnumNumber(std::span<const EnumMember> members, std::string_view name);

/// The members in their listed order; none for an enumeration without `OBEL_ENUM`.
template <class E>
std::span<const EnumMember> EnumMembers() {
  if constexpr (requires { DescribeEnum(E{}); }) {
    return DescribeEnum(E{});
  } else {
    return {};
  }
}

template <class E>
  requires std::is_enum_v<E>
std::string EnumName(E value) {
  return EnumName(EnumMembers<E>(), static_cast<int64_t>(value));
}

}  // namespace Engine
