#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "framework/model.h"

namespace ObelModel {

/// Conversions and mark-up for texts. The default text encoding is UTF-8.
class StringHelper {
 public:
  static Bytes ToUtf8(std::string_view text) { return {text.begin(), text.end()}; }
  static Bytes ToBytes(std::string_view text) { return ToUtf8(text); }
  static Bytes ToByteArray(std::string_view text) { return ToUtf8(text); }
  /// Throws `ArgumentError` for an odd number of digits and `FormatError` for anything but digits.
  static Bytes HexToBytes(std::string_view hexString);

  /// `Format` for arguments that are known only at run time.
  static std::string Fmt(std::string_view text, const std::vector<Value>& args);

  /// Wraps a text or a number in a colour tag. `hex` has no leading '#'.
  static std::string WithColor(const FormatArgument& content, std::string_view hex);
  static std::string WithColor(const FormatArgument& content, Color color);

  /// Every element is followed by a comma, the last one too.
  template <class T>
  static std::string ListToString(const std::vector<T>& list) {
    std::string text;
    for (const T& element : list) text += Format("{0},", element);
    return text;
  }

  static void Describe(TypeBuilder<StringHelper>& type);
};

}  // namespace ObelModel
