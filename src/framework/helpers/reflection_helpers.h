#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "framework/model.h"

namespace ObelModel {

/// For enumerations that have an `OBEL_ENUM`.
class EnumHelper {
 public:
  /// The place of `value` among the members' values in ascending order, or -1 when no member has it.
  template <class T>
  static int EnumIndex(int value) {
    const auto members = EnumMembers<T>();
    if (std::ranges::find(members, value, &EnumMember::Number) == members.end()) return -1;
    return static_cast<int>(
        std::ranges::count_if(members, [=](const EnumMember& member) { return member.Number < value; }));
  }

  /// The member of exactly that name, or the default value.
  template <class T>
  static T FromString(std::string_view name) {
    return static_cast<T>(FindEnumNumber(EnumMembers<T>(), name).value_or(0));
  }
};

class MethodInfoHelper {
 public:
  /// Calls the method on `object`; a static one takes it as its first argument.
  static void Run(const MethodInfo& method, const Value& object, std::vector<Value> parameters = {}) {
    if (method.IsStatic) parameters.insert(parameters.begin(), object);
    method.Invoke(method.IsStatic ? Value() : object, parameters);
  }
};

}  // namespace ObelModel
