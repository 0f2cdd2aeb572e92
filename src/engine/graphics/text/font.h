#pragma once

#include <memory>

#include "engine/graphics/texture.h"

namespace Engine {

/// A typeface from a TrueType or OpenType file. Measures are fractions of the font size.
class Font final : public Asset {
 public:
  /// A character painted at one size.
  struct Glyph {
    /// Null for a character without ink.
    std::shared_ptr<Texture> Page;
    Rect TexCoords;
    /// In pixels from the pen's position on the baseline.
    Rect Area;
  };

  static constexpr int LargestPixelSize = 256;

  /// Throws `FormatError` for a file that is no scalable font.
  explicit Font(const Path& file);
  ~Font() override;

  /// The system's font for Chinese and Latin text.
  static const std::shared_ptr<Font>& Default();

  float Ascent() const;
  float LineHeight() const;
  float Advance(char32_t character);
  /// Paints the character on first use. The result is valid until the next call.
  const Glyph& GlyphOf(char32_t character, int pixelSize);

  static void Describe(TypeBuilder<Font>& type);

 private:
  struct Face;

  std::unique_ptr<Face> _face;
};

}  // namespace Engine
