#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Nimbex::Vesk {

using namespace Engine;

/// The SDK tells an absent text from an empty one: it crosses as a null pointer, and is left out of JSON.
using OptionalText = std::optional<std::string>;
using TextArgument = const OptionalText&;
/// Crosses as a JSON object whose members keep the order in which the caller gave them, as the SDK's own writer
/// keeps them. A key given again keeps its place and takes the new value. Script code's tables, which have no order,
/// arrive sorted by key.
class TextMap {
 public:
  using key_type = std::string;
  using mapped_type = std::string;
  using value_type = std::pair<std::string, std::string>;

  TextMap() = default;
  TextMap(std::initializer_list<value_type> pairs) {
    for (const auto& [key, value] : pairs) insert_or_assign(key, value);
  }

  void insert_or_assign(const std::string& key, std::string value) { (*this)[key] = std::move(value); }
  std::string& operator[](const std::string& key) {
    for (auto& [each, value] : _pairs) {
      if (each == key) return value;
    }
    return _pairs.emplace_back(key, std::string()).second;
  }

  auto begin() const { return _pairs.begin(); }
  auto end() const { return _pairs.end(); }
  size_t size() const { return _pairs.size(); }
  bool empty() const { return _pairs.empty(); }

 private:
  /// Few members, so a search beats hashing.
  std::vector<value_type> _pairs;
};

}  // namespace Nimbex::Vesk
