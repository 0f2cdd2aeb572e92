/*
 * Builds the name and number table behind `OBEL_ENUM` and searches it in both directions.
 */
#include "engine/core/enum.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Engine {

// Never freed, like every type description, so that nothing depends on the order of static destruction.
const std::vector<EnumMember>* Detail::ListMembers(std::string_view names, const std::vector<int64_t>& numbers) {
  auto* members = new std::vector<EnumMember>;
  const std::vector<std::string> pieces = Split(names, ",");
  // Names and numbers pair up by position, since the macro makes both from one list: "None, Page"
  // splits into "None" and " Page", and trimming removes the space.
  for (size_t i = 0; i < numbers.size(); ++i) members->push_back({std::string(Trim(pieces[i])), numbers[i]});
  return members;
}

std::string EnumName(std::span<const EnumMember> members, int64_t number) {
  // Where two members share a number, the one listed first gives the name.
  const auto member = std::ranges::find(members, number, &EnumMember::Number);
  return member != members.end() ? member->Name : std::to_string(number);
}

std::optional<int64_t> FindEnumNumber(std::span<const EnumMember> members, std::string_view name) {
  // The match is exact, including case.
  const auto member = std::ranges::find(members, name, &EnumMember::Name);
  return member != members.end() ? std::optional(member->Number) : std::nullopt;
}

}  // namespace Engine
