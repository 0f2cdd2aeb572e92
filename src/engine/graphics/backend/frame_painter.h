#pragma once

#include <vector>

#include "engine/graphics/backend/batch_pass.h"
#include "engine/graphics/backend/damage.h"
#include "engine/graphics/backend/effect_pass.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_order.h"

namespace Engine {

/// Paints the world: the cameras by depth, the effects after the last post-processed one, and the overlay on top. It
/// needs a current OpenGL context for all its life, and all that it made goes with it.
///
/// It paints into a picture of its own, which is kept from frame to frame: only the rectangles where the draw lists
/// differ from the last frame's are painted again, and a frame where nothing differs paints nothing. While effects
/// apply, any change repaints the whole picture, since a blur carries it beyond its own pixels. So does a new size, and
/// the first frame. A window is given rectangles of the picture.
class FramePainter {
 public:
  /// `isPlain` paints the whole picture in the plain way, as the reference for the quick one.
  void Paint(bool isPlain);

  bool HasPainted() const { return _pictureSize.x > 0; }
  int DrawCalls() const { return _drawCalls; }
  /// Where the last frame differs from the one before, and so what `Paint` painted anew: empty when nothing changed.
  const Damage& Changes() const { return _changes; }
  /// The last frame.
  Bitmap ReadPixels();
  /// Copies the rectangles of the picture to the window's framebuffer.
  void CopyToWindow(std::span<const PixelArea> areas);

 private:
  /// What one camera, or the last pass in screen pixels, draws.
  struct View {
    std::optional<Color> Background;
    DrawList List;
    /// One for each batch of the list.
    std::vector<TextureCache::Copy> Copies;
  };

  /// Without a camera, the world is measured in screen pixels.
  void Collect(View& view, const Camera* camera, std::span<Renderer* const> renderers, bool isPlain);
  /// `processed` is the place of the last camera after which the effects apply.
  void FindChanges(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects);
  void AddDifferences(const View& before, const View& after);
  /// Returns the number of draw calls.
  int Draw(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects);

  DrawQueue _queue;
  /// This frame's and the last one's.
  std::vector<View> _views;
  std::vector<View> _previous;
  std::vector<BatchPass::Layer> _layers;
  TextureCache _textures;
  BatchPass _batches;
  EffectPass _effects;
  RenderTarget _beforeEffects{true};
  RenderTarget _frame{true};
  glm::ivec2 _pictureSize{0};
  Damage _changes;
  ScreenEffects _lastEffects;
  std::optional<size_t> _lastProcessed;
  int _drawCalls = 0;
};

}  // namespace Engine
