#pragma once

#include <functional>
#include <memory>

#include "engine/assets/asset.h"
#include "engine/graphics/bitmap.h"

namespace Engine {

/// A picture that can be drawn: a PNG, JPEG or SVG file, or pixels made at run time. It lives in main memory; the
/// display copies it when it is first drawn and again after each change.
class Texture final : public Asset {
 public:
  /// Paints vector art with `density` pixels for each one of the texture's own size.
  using Painter = std::function<Bitmap(float density)>;
  /// The densities that the display paints vector art at, as finely as it appears on the screen.
  static constexpr float PaintedDensities[] = {1, 1.5f, 2, 3, 4};

  explicit Texture(Bitmap pixels);
  /// Art that is painted only when it is needed, and as finely as it appears on the screen.
  Texture(int width, int height, Painter painter);
  ~Texture() override;

  /// The opaque pixels of a rectangle of the screen, its figures truncated. Call it after `EndOfFrame` to get the
  /// current frame. Throws `InvalidOperationError` when no display is open.
  static std::shared_ptr<Texture> FromScreen(Rect area);
  /// How many textures exist in the process, for finding leaks.
  static int LiveCount();

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vector2 Size() const { return {_width, _height}; }

  /// Throws `NullReferenceError` once the texture is destroyed.
  const Bitmap& Pixels() const;
  /// The pixels, to be changed before the next drawing. Their size must stay.
  Bitmap& EditPixels();

  Bytes EncodePng() const { return Pixels().EncodePng(); }
  Bytes EncodeJpeg(int quality = 75) const { return Pixels().EncodeJpeg(quality); }

  /// Frees the pixels at once, whoever still holds the texture. It is no longer drawn.
  void Destroy();

  /// Asks for smaller versions as soon as it is drawn, for art that the display cannot tell will be shown small (a
  /// zoom that starts next frame, say). Otherwise they are made once it is shown small. Pixels that keep changing get
  /// none either way.
  bool IsMipmapped = false;

  static void Describe(TypeBuilder<Texture>& type);

 private:
  friend class TextureCache;

  int _width;
  int _height;
  Painter _painter;
  mutable Bitmap _pixels;
  /// How often the pixels have been handed out for changing.
  uint64_t _revision = 0;
};

}  // namespace Engine
