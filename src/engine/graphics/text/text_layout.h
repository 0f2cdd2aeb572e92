#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/text/font.h"
#include "engine/graphics/text/rich_text.h"

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
OBEL_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

struct TextStyle {
  /// The default font when null.
  std::shared_ptr<Font> Typeface;
  /// The width of a Chinese character, in the units of the box.
  float FontSize = 28;
  TextAlignment Alignment = TextAlignment::Center;
  /// A factor on the font's line height.
  float LineSpacing = 1;
  /// Whether lines are broken at the box's width. Text is never cut off at its height.
  bool Wraps = true;
  /// The pictures behind `<sprite=N>`, by their place in the atlas.
  std::shared_ptr<Atlas> InlineSprites;

  bool operator==(const TextStyle&) const = default;

  /// Lists the members as fields of a label that holds its style in `Style`.
  template <class Label>
  static void DescribeIn(TypeBuilder<Label>& type) {
    Forward<&TextStyle::Typeface>(type, "Font");
    Forward<&TextStyle::FontSize>(type, "FontSize");
    Forward<&TextStyle::Alignment>(type, "Alignment");
    Forward<&TextStyle::LineSpacing>(type, "LineSpacing");
    Forward<&TextStyle::Wraps>(type, "Wraps");
    Forward<&TextStyle::InlineSprites>(type, "InlineSprites");
  }

 private:
  template <auto Member, class Label>
  static void Forward(TypeBuilder<Label>& type, const char* name) {
    using Field = std::remove_cvref_t<decltype(TextStyle().*Member)>;
    type.Field(
        name, [](Label& label) -> Field { return label.Style.*Member; },
        [](Label& label, Field value) { label.Style.*Member = std::move(value); });
  }
};

struct TextLine {
  /// The place of the first character that the line shows, counted in characters (not bytes) of the text as it was
  /// given, tags included.
  int FirstCharacter = 0;
  /// Without the spaces at its end.
  float Width = 0;
};

/// Text set into a box. `<color=#RRGGBB[AA]>`...`</color>` colours it and `<sprite=N>` shows a picture; any other or
/// malformed tag is plain text. Lines break between Chinese characters and between words, but not before closing or
/// after opening punctuation. Laying out needs no display.
class TextLayout {
 public:
  /// Lays the text out, unless nothing differs from the last call; returns whether it did.
  bool Update(std::string_view text, const TextStyle& style, Rect box);

  /// At least one after an update.
  std::span<const TextLine> Lines() const { return _lines; }
  /// The widest line by the height of all.
  Vector2 Size() const { return _size; }

  /// Paints the glyphs as large as they appear on the screen. The list's tint is the colour of untagged text;
  /// coloured text and pictures take only its opacity.
  void Draw(DrawList& list) const;

 private:
  struct Placed {
    TextElement Element;
    /// On the baseline.
    Vector2 Pen;
  };

  void Arrange();

  std::string _text;
  TextStyle _style;
  Rect _box;

  std::vector<TextLine> _lines;
  std::vector<Placed> _placed;
  Vector2 _size;
};

}  // namespace Engine
