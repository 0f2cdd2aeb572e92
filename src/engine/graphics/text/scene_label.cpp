/*
 * Lays its text out at every draw, in a box centred on zero; the layout returns early while text,
 * style and box stay equal.
 */
#include "engine/graphics/text/scene_label.h"

#include "engine/core/reflection.h"

namespace Engine {

void SceneLabel::Draw(DrawList& list) {
  _layout.Update(_text, Style, Rect::FromCorners(-Size / 2.0f, Size / 2.0f));
  _layout.Draw(list);
}

void SceneLabel::Describe(TypeBuilder<SceneLabel>& type) {
  type.Base<Renderer>().Field("Text", &SceneLabel::_text).Field("Size", &SceneLabel::Size);
  TextStyle::DescribeIn(type);
}

}  // namespace Engine
