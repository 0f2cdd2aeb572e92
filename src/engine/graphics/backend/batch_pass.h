#pragma once

#include "engine/graphics/backend/texture_cache.h"
#include "engine/graphics/draw_list.h"

namespace Engine {

/// Draws the batches of a `DrawList` into the bound target, which has the size of the screen.
class BatchPass {
 public:
  BatchPass();

  /// Returns the number of draw calls.
  int Draw(const DrawList& list, TextureCache& textures);

 private:
  GlProgram _program;
  GLint _screenSize = _program.Uniform("screenSize");
  GLint _shading = _program.Uniform("shading");
  GlVertexArray _layout;
  GlBuffer _vertices;
  GlBuffer _indices;
};

}  // namespace Engine
