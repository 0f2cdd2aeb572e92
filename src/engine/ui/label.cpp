/*
 * Lays out text and fits it into its rectangle. `Layout` refreshes the cached layout on demand,
 * and `OnLateFrame` announces a new one once. `FitText` tries smaller fonts, then wrapping, and at
 * last cuts the text.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/core/text.h"

namespace Engine {

void Label::OnLateFrame() {
  Graphic::OnLateFrame();
  Layout();
  if (std::exchange(_isLayoutNew, false)) OnLaidOut();
}

const TextLayout& Label::Layout() {
  // The flag is added to and not overwritten, since a second call in the frame may find nothing
  // new.
  _isLayoutNew |= _layout.Update(_text, Style, Rectangle().LocalRect());
  return _layout;
}

void Label::FitText(float largest, float smallest) {
  const Vector2 box = Rectangle().LocalRect().Size();
  const auto fits = [&] {
    const Vector2 size = Layout().Size();
    return size.x <= box.x && size.y <= box.y;
  };
  const auto shrink = [&] {
    Style.FontSize = largest;
    while (!fits() && Style.FontSize > smallest) Style.FontSize = std::max(smallest, Style.FontSize - 1);
    return fits();
  };
  // Undoes the wrapping that an earlier fit turned on, so one line is tried first again.
  if (std::exchange(_wrapsToFit, false)) Style.Wraps = false;
  if (shrink()) return;
  if (!Style.Wraps) {
    Style.Wraps = _wrapsToFit = true;
    if (shrink()) return;
  }

  // The most characters that fit with the ellipsis after them. Cutting before a character never cuts a tag.
  const std::vector<TextElement> elements = ParseRichText(_text, Style.InlineSprites.get());
  if (elements.empty()) return;
  const std::u32string characters = DecodeUtf8(_text);
  const auto cutBefore = [&](size_t element) {
    std::u32string_view kept = std::u32string_view(characters).substr(0, elements[element].Index);
    while (!kept.empty() && IsBlank(kept.back())) kept.remove_suffix(1);
    return EncodeUtf8(kept) + "…";
  };
  size_t fitting = 0;
  // Halves the gap between a count taken to fit and one known not to. With 10 elements it tries 5
  // first, then 7 or 2.
  for (size_t tooMany = elements.size(); tooMany - fitting > 1;) {
    const size_t middle = std::midpoint(fitting, tooMany);
    _text = cutBefore(middle);
    (fits() ? fitting : tooMany) = middle;
  }
  // The last count tried may have been too long, so the text is cut once more.
  _text = cutBefore(fitting);
}

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>().Field("Text", &Label::Text, &Label::SetText);
  TextStyle::DescribeIn(type);
}

}  // namespace Engine
