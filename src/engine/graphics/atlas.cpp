#include "engine/graphics/atlas.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/text.h"
#include "engine/graphics/image_file.h"

namespace Engine {
namespace {

/// The free pixels around each picture. Cells have even sides, so that they fall on whole pixels at density 1.5 too.
constexpr int Margin = 4;

struct Cell {
  ImageFile Image;
  /// The picture's lower left corner.
  glm::ivec2 Corner;

  glm::ivec2 Size() const { return (glm::ivec2(Image.Width(), Image.Height()) + 2 * Margin + 1) / 2 * 2; }
};

/// Sets the cells on shelves, the tallest first, and returns the size that they take.
glm::ivec2 Shelve(std::vector<Cell>& cells) {
  std::vector<Cell*> byHeight;
  double area = 0;
  int width = 0;
  for (Cell& cell : cells) {
    byHeight.push_back(&cell);
    area += cell.Size().x * cell.Size().y;
    width = std::max(width, cell.Size().x);
  }
  width = std::max(width, Truncate(std::sqrt(area) * 1.15));
  std::ranges::sort(byHeight, std::greater(), [](const Cell* cell) { return cell->Size().y; });

  glm::ivec2 next;
  glm::ivec2 used;
  for (Cell* cell : byHeight) {
    if (next.x + cell->Size().x > width) next = {0, used.y};
    cell->Corner = next + Margin;
    used = glm::max(used, next + cell->Size());
    next.x += cell->Size().x;
  }
  return used;
}

Bitmap PaintCells(const std::vector<Cell>& cells, glm::ivec2 size, float density) {
  Bitmap sheet(AtDensity(size.x, density), AtDensity(size.y, density));
  for (const Cell& cell : cells) {
    const Bitmap picture = cell.Image.Paint(density);
    const int x = AtDensity(cell.Corner.x, density);
    const int y = AtDensity(cell.Corner.y, density);
    // The shifted copies repeat the outermost pixels, so that filtering does not fade a picture's edge.
    for (const int dx : {-1, 1, 0}) {
      for (const int dy : {-1, 1, 0}) sheet.Paste(picture, x + dx, y + dy);
    }
  }
  return sheet;
}

}  // namespace

std::shared_ptr<Sprite> Atlas::FindSprite(std::string_view name) const {
  const auto found = std::ranges::find(_sprites, name, &Sprite::Name);
  return found != _sprites.end() ? *found : nullptr;
}

void Atlas::Pack() {
  if (!(_pixelsPerUnit > 0)) throw FormatError("PixelsPerUnit must be above 0.");
  std::vector<Cell> cells;
  for (const std::string& file : _files) {
    try {
      cells.push_back({ImageFile(file)});
    } catch (const FormatError& error) {
      throw FormatError(Format("{0}: {1}", file, error.what()));
    }
  }
  if (cells.empty()) return;

  const glm::ivec2 size = Shelve(cells);
  if (std::max(size.x, size.y) > Bitmap::LongestSide) throw FormatError("The pictures do not fit into one texture.");
  const auto texture = std::ranges::any_of(cells, &ImageFile::IsVectorArt, &Cell::Image)
                           ? New<Texture>(size.x, size.y, std::bind_front(&PaintCells, cells, size))
                           : New<Texture>(PaintCells(cells, size, 1));
  texture->IsMipmapped = _isMipmapped;

  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& [image, corner] = cells[i];
    auto sprite = New<Sprite>(texture);
    sprite->SetName(Path(_files[i]).stem().string());
    sprite->Region = Rect::FromCorners(corner, corner + glm::ivec2(image.Width(), image.Height()));
    sprite->Border = image.Border();
    sprite->PixelsPerUnit = _pixelsPerUnit;
    _sprites.push_back(std::move(sprite));
  }
}

void Atlas::Describe(TypeBuilder<Atlas>& type) {
  type.Base<Asset>()
      .Field("Files", &Atlas::_files)
      .Field("PixelsPerUnit", &Atlas::_pixelsPerUnit)
      .Field("Mipmaps", &Atlas::_isMipmapped)
      .Property("Sprites", &Atlas::Sprites)
      .Method("FindSprite", &Atlas::FindSprite)
      .AfterLoad(&Atlas::Pack);
}

}  // namespace Engine
