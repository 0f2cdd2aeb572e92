#include "engine/graphics/text/text_layout.h"

#include <cmath>
#include <numeric>

#include "engine/core/text.h"

namespace Engine {
namespace {

/// Up to this size glyphs are painted exactly as large as they appear. Above it the sizes are rounded up to steps,
/// so that a growing title does not paint its glyphs anew in every frame.
constexpr int LargestExactSize = 72;
constexpr int SizeStep = 8;
/// How far a picture hangs below the baseline, as a fraction of the font size. Chinese characters do the same.
constexpr float PictureDescent = 0.14f;

/// The elements from `First` up to `End` make a line. `Next` also passes the line feed that ended it.
struct LineRange {
  size_t First, End, Next;
};

Font& FontOf(const TextStyle& style) { return style.Typeface ? *style.Typeface : *Font::Default(); }

float AdvanceOf(const TextElement& element, const TextStyle& style) {
  if (element.Picture) return style.FontSize * element.Picture->Region.width / element.Picture->Region.height;
  if (element.Character == '\t') return style.FontSize * 2;
  return element.Character < ' ' ? 0 : style.FontSize * FontOf(style).Advance(element.Character);
}

/// Takes as much as fits, and breaks inside a word only when that is wider than a line.
LineRange NextLine(std::span<const TextElement> elements, std::span<const float> advances, size_t first, float room) {
  size_t lastChance = first;
  float width = 0;
  for (size_t i = first; i < elements.size(); ++i) {
    const char32_t character = elements[i].Character;
    if (character == '\n') return {first, i, i + 1};
    if (i > first && MayBreakBetween(elements[i - 1].Character, character)) lastChance = i;
    width += advances[i];
    if (width > room && i > first && !IsBlank(character)) {
      const size_t end = lastChance > first ? lastChance : i;
      return {first, end, end};
    }
  }
  return {first, elements.size(), elements.size() + 1};
}

/// Where the text sits in its box: (0, 0) at the upper left, (1, 1) at the lower right.
Vector2 AnchorOf(TextAlignment alignment) {
  const auto [row, column] = std::div(static_cast<int>(alignment), 3);
  return Vector2(column, row) / 2.0f;
}

}  // namespace

bool TextLayout::Update(std::string_view text, const TextStyle& style, Rect box) {
  if (!_lines.empty() && text == _text && style == _style && box == _box) return false;
  _text = text;
  _style = style;
  _box = box;
  Arrange();
  return true;
}

void TextLayout::Arrange() {
  const std::vector<TextElement> elements = ParseRichText(_text, _style.InlineSprites.get());
  std::vector<float> advances;
  for (const TextElement& element : elements) advances.push_back(AdvanceOf(element, _style));

  // The slack lets a box that was sized to its text hold it despite rounding.
  const float room = _style.Wraps && _box.width > 0 ? _box.width + _style.FontSize / 100 : INFINITY;
  std::vector<LineRange> ranges;
  for (size_t first = 0; first <= elements.size(); first = ranges.back().Next) {
    ranges.push_back(NextLine(elements, advances, first, room));
  }

  const Font& font = FontOf(_style);
  const float lineHeight = font.LineHeight() * _style.FontSize;
  const float lineStep = lineHeight * _style.LineSpacing;
  const Vector2 anchor = AnchorOf(_style.Alignment);
  _size = {0, lineHeight + lineStep * static_cast<float>(ranges.size() - 1)};
  float baseline = _box.Max().y - (_box.height - _size.y) * anchor.y - font.Ascent() * _style.FontSize;

  _lines.clear();
  _placed.clear();
  for (auto [first, end, next] : ranges) {
    while (end > first && IsBlank(elements[end - 1].Character)) --end;
    const std::span<const float> ownAdvances = std::span(advances).subspan(first, end - first);
    const float width = std::accumulate(ownAdvances.begin(), ownAdvances.end(), 0.0f);
    _lines.push_back(
        {first < elements.size() ? elements[first].Index : static_cast<int>(DecodeUtf8(_text).size()), width});
    _size.x = std::max(_size.x, width);

    Vector2 pen(_box.x + (_box.width - width) * anchor.x, baseline);
    for (size_t i = first; i < end; pen.x += advances[i++]) {
      if (!IsBlank(elements[i].Character)) _placed.push_back({elements[i], pen});
    }
    baseline -= lineStep;
  }
}

void TextLayout::Draw(DrawList& list) const {
  const float onScreen = std::min<float>(_style.FontSize * list.PixelsPerUnit(), 1e6f);
  if (!(onScreen >= 1)) return;
  const bool isExact = onScreen <= LargestExactSize;
  const int pixelSize = std::min(Truncate(isExact ? std::round(onScreen) : std::ceil(onScreen / SizeStep) * SizeStep),
                                 Font::LargestPixelSize);
  const float unitsPerPixel = _style.FontSize / (isExact ? onScreen : static_cast<float>(pixelSize));

  const Color plain = list.Tint();
  list.SetTint(Color().WithAlpha(plain.a));
  for (const auto& [element, pen] : _placed) {
    const Color tint = element.Tint.value_or(plain.WithAlpha(1));
    if (element.Picture) {
      const Rect area{pen.x, pen.y - PictureDescent * _style.FontSize, AdvanceOf(element, _style), _style.FontSize};
      list.AddSprite(*element.Picture, area, tint);
    } else if (const Font::Glyph& glyph = FontOf(_style).GlyphOf(element.Character, pixelSize); glyph.Page) {
      const Vector2 origin = isExact ? list.SnapToPixel(pen) : pen;
      const Rect area =
          Rect::FromCorners(origin + glyph.Area.Min() * unitsPerPixel, origin + glyph.Area.Max() * unitsPerPixel);
      list.AddRect(glyph.Page, area, glyph.TexCoords, tint);
    }
  }
  list.SetTint(plain);
}

}  // namespace Engine
