#pragma once

#include <string>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text/text_layout.h"

namespace Engine {

/// Rich text in the scene. Its sizes are world units.
class SceneLabel final : public Renderer {
 public:
  TextStyle Style{.FontSize = 0.3f};
  /// The box around the object's position. Without a width the text is aligned to the position and never wraps.
  Vector2 Size;

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }

  void Draw(DrawList& list) override;

  static void Describe(TypeBuilder<SceneLabel>& type);

 private:
  std::string _text;
  TextLayout _layout;
};

}  // namespace Engine
