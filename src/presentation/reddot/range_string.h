#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/model.h"

namespace ObelModel {

/// A view of one name in a red-dot path, so that walking a path copies nothing. The text must outlive it.
class RangeString {
 public:
  /// Both ends are part of the range.
  RangeString(std::string_view source, size_t startIndex, size_t endIndex)
      : RangeString(source.substr(startIndex, endIndex - startIndex + 1)) {}
  /// The whole text.
  explicit RangeString(std::string_view source) : _range(source) {}

  bool Equals(const RangeString& other) const { return _range == other._range; }
  bool operator==(const RangeString& other) const { return Equals(other); }
  std::string ToString() const { return std::string(_range); }

  int GetHashCode() const {
    if (_hashCode == 0) {
      for (const char c : _range) _hashCode = _hashCode * 31 + static_cast<uint8_t>(c);
    }
    return static_cast<int>(_hashCode);
  }

  struct Hash {
    size_t operator()(const RangeString& key) const { return static_cast<uint32_t>(key.GetHashCode()); }
  };

 private:
  std::string_view _range;
  mutable uint32_t _hashCode = 0;
};

}  // namespace ObelModel
