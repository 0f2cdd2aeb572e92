#include "engine/ui/label.h"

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

void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>().Field("Text", &Label::Text, &Label::SetText);
  TextStyle::DescribeIn(type);
}

}  // namespace Engine
