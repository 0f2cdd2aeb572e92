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
/// It paints into a picture of its own or straight into the window's framebuffer, and either is kept from frame to
/// frame: only the rectangles where the draw lists differ from the last frame's are painted again, and a frame where
/// nothing differs paints nothing. While effects apply, any change repaints the whole picture, since a blur carries it
/// beyond its own pixels. So does a new size, a change from one canvas to the other, and the first frame.
class FramePainter {
 public:
  /// The window's framebuffer, as a frame may be painted straight into it.
  struct WindowCanvas {
    /// What it lacks of the last frame that it showed: the changes since it was drawn, or the whole screen.
    const Damage& Lacking;
    /// Whether the frame is shown even where nothing changed, so that the framebuffer must hold all of it.
    bool IsShown = false;
  };

  /// `isPlain` paints the whole picture in the plain way, as the reference for the quick one. With a window the frame
  /// goes straight into its framebuffer, unless something needs the painter's own picture: the plain way, or effects,
  /// which read the picture back.
  void Paint(bool isPlain, std::optional<WindowCanvas> window = std::nullopt);

  bool HasPainted() const { return _canvasSize.x > 0; }
  /// Whether the last frame went into the window's framebuffer rather than into the painter's own picture.
  bool IsInWindow() const { return _canvas == Canvas::Window; }
  int DrawCalls() const { return _drawCalls; }
  /// Where the last frame differs from the one before: empty when nothing changed.
  const Damage& Changes() const { return _changes; }
  /// What the last `Paint` painted anew: the changes, and in the window what its framebuffer lacked.
  const Damage& Painted() const { return _painted; }
  /// The last frame. Where it went into the window, `isWindowCurrent` tells whether the framebuffer still holds it;
  /// when it does not, as after a swap, the frame is painted again into the painter's own picture.
  Bitmap ReadPixels(bool isWindowCurrent);
  /// Copies the rectangles of the painter's own picture to the window's framebuffer.
  void CopyToWindow(std::span<const PixelArea> areas);

 private:
  /// Where a frame was painted: nowhere yet, into the painter's own picture, or into the window's framebuffer.
  enum class Canvas { None, Picture, Window };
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
  void FindChanges(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects, Canvas canvas);
  void AddDifferences(const View& before, const View& after);
  /// Returns the number of draw calls.
  int Draw(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects, Canvas canvas,
           const Damage& areas);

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
  Canvas _canvas = Canvas::None;
  glm::ivec2 _canvasSize{0};
  Damage _changes;
  Damage _painted;
  ScreenEffects _lastEffects;
  std::optional<size_t> _lastProcessed;
  int _drawCalls = 0;
};

}  // namespace Engine
