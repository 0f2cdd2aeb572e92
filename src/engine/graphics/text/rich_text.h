#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/atlas.h"

namespace Engine {

/// A character or a picture of a rich text.
struct TextElement {
  /// U+FFFC for a picture.
  char32_t Character = 0;
  std::shared_ptr<Sprite> Picture;
  std::optional<Color> Tint;
  /// Its place in the text, in characters.
  int Index = 0;
};

/// Resolves the tags that `TextLayout` describes. `pictures` may be null.
std::vector<TextElement> ParseRichText(std::string_view text, const Atlas* pictures);

/// Whether the character takes no room at the end of a line.
bool IsBlank(char32_t character);
/// Whether a line may end between the two characters.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace Engine
