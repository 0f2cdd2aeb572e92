/*
 * Keeps a picture's pixels in main memory, given at once or painted when first read, and counts
 * the live textures. Editing forces that painting, then drops the painter and raises the revision.
 * Destroying frees the pixels.
 */
#include "engine/graphics/texture.h"

#include <atomic>

#include "engine/core/reflection.h"
#include "engine/graphics/display.h"
#include "engine/graphics/image_file.h"

namespace Engine {
namespace {

// No `Global` slot, because a leaked texture outlives the application.
constinit std::atomic<int> liveTextures = 0;

}  // namespace

// The size is read before the move, and the other constructor does the counting.
Texture::Texture(Bitmap pixels) : Texture(pixels.Width(), pixels.Height(), nullptr) { _pixels = std::move(pixels); }

Texture::Texture(int width, int height, Painter painter)
    : _width(width), _height(height), _painter(std::move(painter)) {
  ++liveTextures;
}

Texture::~Texture() { Destroy(); }

std::shared_ptr<Texture> Texture::FromScreen(Rect area) {
  Bitmap pixels(Truncate(area.width), Truncate(area.height), {0, 0, 0, 255});
  // With area.x = 100 the screen is pasted at -100, so its column 100 becomes column 0.
  pixels.Paste(Display::ReadPixels(), Truncate(-area.x), Truncate(-area.y));
  return New<Texture>(std::move(pixels));
}

int Texture::LiveCount() { return liveTextures; }

const Bitmap& Texture::Pixels() const {
  if (IsDestroyed()) ThrowEmptyRef();
  if (_painter && _pixels.Pixels().empty()) _pixels = _painter(1);
  return _pixels;
}

Bitmap& Texture::EditPixels() {
  // Called for its effects: it throws once destroyed, and paints while the painter is still there.
  Pixels();
  _painter = nullptr;
  ++_revision;
  return _pixels;
}

void Texture::Destroy() {
  // The destructor comes here too, so an earlier call must not lower the count twice.
  if (IsDestroyed()) return;
  MarkDestroyed();
  _painter = nullptr;
  _pixels = {};
  --liveTextures;
}

void Texture::Describe(TypeBuilder<Texture>& type) {
  const FileFormat::Loader load = [](const std::string& file) -> std::shared_ptr<Asset> {
    return ImageFile(file).ToTexture();
  };
  type.Base<Asset>()
      .Attribute<FileFormat>(ImageFile::Extensions(), load)
      .Property("Width", &Texture::Width)
      .Property("Height", &Texture::Height)
      .Field("IsMipmapped", &Texture::IsMipmapped)
      .Method("EncodePng", &Texture::EncodePng)
      .Method("EncodeJpeg", &Texture::EncodeJpeg, 75)
      .Method("Destroy", &Texture::Destroy);
}

}  // namespace Engine
