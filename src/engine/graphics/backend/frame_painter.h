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
///
/// Beneath the first piece that changed in a rectangle, the pieces before it compose the pixels that they did last
/// frame. The painter keeps such pixels in a second picture, where it drew them, and a later rectangle that lies within
/// them, whose pieces before that place are still the same within them, is copied from there and drawn only from that
/// place on.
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

  /// A place in the order of drawing: before the `Piece`th piece of the `View`th view, or before the view's background
  /// at -1.
  struct Place {
    size_t View = 0;
    ptrdiff_t Piece = -1;

    auto operator<=>(const Place&) const = default;
  };
  /// A piece that went, appeared or changed since the last frame, at its place in this frame's order: one that went
  /// sits before the next piece that stayed.
  struct Change {
    Place Where;
    PixelArea Area;
  };
  /// A rectangle of the kept picture, with the place before which this frame's pieces compose it.
  struct Kept {
    PixelArea Area;
    Place Until;
    /// Whether its place in this frame's order was found while the frames were compared.
    bool IsPlaced = false;
  };

  /// Without a camera, the world is measured in screen pixels.
  void Collect(View& view, const Camera* camera, std::span<Renderer* const> renderers, bool isPlain);
  /// `processed` is the place of the last camera after which the effects apply.
  void FindChanges(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects);
  /// Also follows the kept rectangles' places from the last frame's order to this one's, and lets go of those that the
  /// changes before their places reach.
  void AddDifferences(size_t viewIndex, const View& before, const View& after);
  /// Returns the number of draw calls.
  int Draw(bool isPlain, std::optional<size_t> processed, const ScreenEffects& effects);
  /// Draws what lies in `area` from one place of the order up to another. Returns the number of draw calls.
  int DrawBetween(const PixelArea& area, Place from, Place to, bool isPlain, std::optional<size_t> processed,
                  const ScreenEffects& effects);
  /// Draws the quick way a rectangle of what changed, beneath its first change from the kept picture where that holds
  /// it, and keeps what lies beneath it where not. Returns the number of draw calls.
  int DrawKeeping(const PixelArea& area);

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
  RenderTarget _keptPicture;
  std::vector<Change> _changed;
  std::vector<Kept> _kept;
  /// Where this frame's drawing starts: a camera with a background covers all that was drawn before it.
  Place _begin;
  glm::ivec2 _pictureSize{0};
  Damage _changes;
  ScreenEffects _lastEffects;
  std::optional<size_t> _lastProcessed;
  int _drawCalls = 0;
};

}  // namespace Engine
