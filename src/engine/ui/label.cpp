#include "engine/ui/label.h"

#include <algorithm>

namespace Engine {

void Label::OnLateFrame() {
  Graphic::OnLateFrame();
  Layout();
  if (std::exchange(_isLayoutNew, false)) OnLaidOut();
}

const TextLayout& Label::Layout() {
  _isLayoutNew |= _layout.Update(_text, Style, Rectangle().LocalRect());
  return _layout;
}

void Label::FitText(float largest, float smallest) {
  const Vector2 box = Rectangle().LocalRect().Size();
  for (Style.FontSize = largest; Style.FontSize > smallest; Style.FontSize = std::max(smallest, Style.FontSize - 1)) {
    const Vector2 size = Layout().Size();
    if (size.x <= box.x && size.y <= box.y) return;
  }
}

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>().Field("Text", &Label::Text, &Label::SetText);
  TextStyle::DescribeIn(type);
}

}  // namespace Engine
