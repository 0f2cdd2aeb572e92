/*
 * Builds sprites in two ways: from an image file, covering the whole picture, or from described
 * fields, which Complete checks and fills in after loading.
 */
#include "engine/graphics/sprite.h"

#include "engine/core/reflection.h"
#include "engine/graphics/image_file.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadSprite(const std::string& file) {
  ImageFile image(file);
  // Read before the next line moves the image away.
  const Vector4 border = image.Border();
  auto sprite = New<Sprite>(std::move(image).ToTexture());
  sprite->Border = border;
  return sprite;
}

void Complete(Sprite& sprite) {
  if (!sprite.Source) throw FormatError("A sprite needs a Source.");
  // The negated test refuses NaN as well as zero and negatives.
  if (!(sprite.PixelsPerUnit > 0)) throw FormatError("PixelsPerUnit must be above 0.");
  // A region left at its default means the whole texture.
  if (sprite.Region == Rect()) sprite.Region = Rect::FromCorners({}, sprite.Source->Size());
}

}  // namespace

// Region is computed from Source, which works because Source is declared first and so is
// initialised first.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : Source(std::move(texture)), Region(Rect::FromCorners({}, Require(Source).Size())) {}

// Pixels 64 to 128 of a texture 256 wide become 0.25 to 0.5.
Rect Sprite::TexCoords() const {
  const Vector2 size = Require(Source).Size();
  return Rect::FromCorners(Region.Min() / size, Region.Max() / size);
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
  type.Base<Asset>()
      .Attribute<FileFormat>(ImageFile::Extensions(), &LoadSprite)
      .Constructor<std::shared_ptr<Texture>>()
      .Field("Source", &Sprite::Source)
      .Field("Region", &Sprite::Region)
      .Field("Pivot", &Sprite::Pivot)
      .Field("Border", &Sprite::Border)
      .Field("PixelsPerUnit", &Sprite::PixelsPerUnit)
      .Property("PixelSize", &Sprite::PixelSize)
      .Property("WorldSize", &Sprite::WorldSize)
      .AfterLoad(&Complete);
}

}  // namespace Engine
