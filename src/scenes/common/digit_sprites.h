#pragma once

#include <string>

#include "engine/core/text.h"
#include "framework/model.h"

namespace ObelModel {

/// A number as rich text, for a label whose first ten inline sprites are the digits.
inline std::string DigitSprites(int number) {
  std::string tags;
  for (const char digit : std::to_string(number)) tags += Format("<sprite={0}>", std::string(1, digit));
  return tags;
}

}  // namespace ObelModel
