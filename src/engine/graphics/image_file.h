#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

namespace Engine {

/// A PNG, JPEG or SVG file of the content, checked and measured.
class ImageFile {
 public:
  static FileFormat::Extensions Extensions() { return {".png", ".jpg", ".jpeg", ".svg"}; }

  /// Throws `FormatError` for a damaged file.
  explicit ImageFile(const std::string& file);

  int Width() const { return _width; }
  int Height() const { return _height; }
  /// As in `Sprite`; only an SVG file can state one.
  Vector4 Border() const { return _border; }
  bool IsVectorArt() const { return !_document.empty(); }

  Bitmap Paint(float density) const;
  std::shared_ptr<Texture> ToTexture() &&;

 private:
  void ReadSvgRoot();

  int _width = 0;
  int _height = 0;
  Vector4 _border;
  std::string _document;
  Bitmap _pixels;
};

/// How many pixels a length of `pixels` takes when it is painted at `density`.
int AtDensity(int pixels, float density);

}  // namespace Engine
