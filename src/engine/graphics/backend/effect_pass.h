#pragma once

#include <array>

#include "engine/graphics/backend/gl.h"
#include "engine/graphics/effect_volume.h"

namespace Engine {

/// Blurs and desaturates a picture. The blur works on a shrunken copy, so a wide one costs no more than a narrow one.
class EffectPass {
 public:
  EffectPass();

  /// Fills `target` and leaves it bound. Returns the number of draw calls.
  int Draw(const RenderTarget& source, RenderTarget& target, const ScreenEffects& effects);

 private:
  /// `deviation` is that of the bell curve, in pixels of the source.
  const RenderTarget& Blur(const RenderTarget& source, float deviation);
  void CoverTarget(const RenderTarget& source);

  GlProgram _blur;
  GlProgram _compose;
  GlVertexArray _noVertices;
  /// Each is half as large as the one before.
  std::array<RenderTarget, 6> _shrunken;
  RenderTarget _halfBlurred;
  int _drawCalls = 0;
};

}  // namespace Engine
