#pragma once

#include "engine/graphics/backend/batch_pass.h"
#include "engine/graphics/backend/effect_pass.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"

namespace Engine {

/// Paints the world into a picture of its own: the cameras by depth, the effects after the last post-processed one,
/// and the overlay on top. It needs a current OpenGL context for all its life.
class FramePainter {
 public:
  void Paint();

  bool HasPainted() const { return _frame.Size().x > 0; }
  int DrawCalls() const { return _drawCalls; }
  Bitmap ReadPixels();
  void CopyToWindow();

 private:
  /// Without a camera, the world is measured in screen pixels.
  void PaintView(const Camera* camera, std::span<Renderer* const> renderers);

  DrawQueue _queue;
  DrawList _list;
  TextureCache _textures;
  BatchPass _batches;
  EffectPass _effects;
  RenderTarget _beforeEffects;
  RenderTarget _frame;
  int _drawCalls = 0;
};

}  // namespace Engine
