/*
 * Tests the first letter of utf8proc's category, so Pd and Po both match.
 */
#include "engine/core/unicode.h"

#include <utf8proc.h>

namespace Engine {

bool IsPunctuation(char32_t character) {
  return utf8proc_category_string(static_cast<utf8proc_int32_t>(character))[0] == 'P';
}

}  // namespace Engine
