#include "engine/graphics/atlas.h"

#include <algorithm>
#include <array>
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

/// Whether each texel of a level of the sheet may be other than transparent, from the bottom row up.
struct Coverage {
  glm::ivec2 Size;
  std::vector<bool> IsShown;

  bool At(int x, int y) const { return IsShown[static_cast<size_t>(y) * Size.x + x]; }
};

/// Levels of smaller versions beyond this are read only by art shown at less than a sixty-fourth of its size.
constexpr int DeepestOutline = 6;
/// A sprite read from a level where no side of it is longer than this many texels stays a quad, trimmed: there it is
/// shown at about that many pixels or fewer, and cutting its corners would spare less than the rasteriser spends on
/// the edges between the triangles.
constexpr float LeastCutSide = 192;
/// A corner is cut only where it spares at least this many texels of the level along each side, about a 4x4 block of
/// the screen once read from that level.
constexpr float LeastCut = 4;

Coverage CoverageOf(const Bitmap& sheet) {
  Coverage level{{sheet.Width(), sheet.Height()}, {}};
  level.IsShown.reserve(sheet.Pixels().size());
  for (const Pixel& pixel : sheet.Pixels()) level.IsShown.push_back(pixel.a > 0);
  return level;
}

/// The next smaller level, as generous as any filter that weighs the four texels that a texel covers and the next ones
/// up and to the right, where a side of odd length leaves the smaller texels a little larger.
Coverage Smaller(const Coverage& level) {
  Coverage smaller{glm::max(level.Size / 2, 1), {}};
  smaller.IsShown.resize(static_cast<size_t>(smaller.Size.x) * smaller.Size.y);
  for (int y = 0; y < smaller.Size.y; ++y) {
    for (int x = 0; x < smaller.Size.x; ++x) {
      bool isShown = false;
      for (int dy = 0; dy <= 2 && !isShown; ++dy) {
        for (int dx = 0; dx <= 2 && !isShown; ++dx) {
          isShown = level.At(std::clamp(2 * x + dx, 0, level.Size.x - 1), std::clamp(2 * y + dy, 0, level.Size.y - 1));
        }
      }
      smaller.IsShown[static_cast<size_t>(y) * smaller.Size.x + x] = isShown;
    }
  }
  return smaller;
}

/// The polygon outside which no sample of `region` (in texels of the full size) reads a shown texel of `level`: the
/// smallest rectangle, with its corners cut at 45 degrees where `mayCutCorners`. A sample reads the texels whose
/// middles lie within one of it, and the full size may have been painted more finely, which one more texel there allows
/// for. Empty when nothing in the region is shown.
std::vector<Vector2> Outline(const Coverage& level, Vector2 fullSize, Rect region, bool mayCutCorners) {
  const Vector2 texel = fullSize / Vector2(level.Size);
  const Vector2 reach = glm::max(texel * 1.5f, texel * 0.5f + 1.0f);
  const glm::ivec2 first = glm::max(glm::ivec2(glm::floor((region.Min() - reach) / texel)), 0);
  const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil((region.Max() + reach) / texel)), level.Size - 1);
  // Bounds of u, v, u + v and u - v, in texels from the region's lower left corner.
  Vector4 least(INFINITY);
  Vector4 most(-INFINITY);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (!level.At(x, y)) continue;
      const Vector2 middle = (Vector2(x, y) + 0.5f) * texel - region.Min();
      const Vector2 low = glm::max(middle - reach, Vector2());
      const Vector2 high = glm::min(middle + reach, region.Size());
      if (glm::any(glm::greaterThanEqual(low, high))) continue;
      least = glm::min(least, Vector4(low, low.x + low.y, low.x - high.y));
      most = glm::max(most, Vector4(high, high.x + high.y, high.x - low.y));
    }
  }
  if (!std::isfinite(least.x)) return {};
  // How far each corner is cut along the sides that meet there: lower left, lower right, upper right, upper left. A cut
  // that spares little only adds edges.
  const float leastCut = LeastCut * std::max(texel.x, texel.y);
  Vector4 cuts(least.z - (least.x + least.y), (most.x - least.y) - most.w, (most.x + most.y) - most.z,
               least.w - (least.x - most.y));
  for (int i = 0; i < 4; ++i) {
    if (!mayCutCorners || cuts[i] < leastCut) cuts[i] = 0;
  }
  // Round from the lower left corner; an uncut corner is one point, a cut one the two ends of its cut.
  const Vector2 low(least), high(most);
  const std::array<std::array<Vector2, 2>, 4> ends{
      {{Vector2(low.x + cuts[0], low.y), Vector2(low.x, low.y + cuts[0])},
       {Vector2(high.x, low.y + cuts[1]), Vector2(high.x - cuts[1], low.y)},
       {Vector2(high.x - cuts[2], high.y), Vector2(high.x, high.y - cuts[2])},
       {Vector2(low.x, high.y - cuts[3]), Vector2(low.x + cuts[3], high.y)}}};
  std::vector<Vector2> outline;
  const auto add = [&](Vector2 corner) {
    const Vector2 share = corner / region.Size();
    if (outline.empty() || (outline.back() != share && outline.front() != share)) outline.push_back(share);
  };
  add(ends[0][0]);
  for (int i = 1; i < 4; ++i) {
    if (cuts[i] > 0) add(ends[i][1]);
    add(ends[i][0]);
  }
  if (cuts[0] > 0) add(ends[0][1]);
  return outline;
}

/// The outlines of a sprite, level by level, until one is the whole region.
std::vector<std::vector<Vector2>> Outlines(const std::vector<Coverage>& levels, Rect region) {
  const Vector2 fullSize = levels.front().Size;
  std::vector<std::vector<Vector2>> outlines;
  for (const Coverage& level : levels) {
    const Vector2 side = region.Size() * Vector2(level.Size) / fullSize;
    std::vector<Vector2> outline = Outline(level, fullSize, region, std::max(side.x, side.y) > LeastCutSide);
    const bool isWhole = outline == std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (outline.empty() || isWhole) break;
    outlines.push_back(std::move(outline));
  }
  return outlines;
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
  Bitmap sheet = PaintCells(cells, size, 1);
  std::vector<Coverage> levels{CoverageOf(sheet)};
  while (levels.size() <= DeepestOutline && glm::any(glm::greaterThan(levels.back().Size, glm::ivec2(1)))) {
    levels.push_back(Smaller(levels.back()));
  }
  const auto texture = std::ranges::any_of(cells, &ImageFile::IsVectorArt, &Cell::Image)
                           ? New<Texture>(size.x, size.y, std::bind_front(&PaintCells, cells, size))
                           : New<Texture>(std::move(sheet));
  texture->IsMipmapped = _isMipmapped;

  for (size_t i = 0; i < cells.size(); ++i) {
    const auto& [image, corner] = cells[i];
    auto sprite = New<Sprite>(texture);
    sprite->SetName(Path(_files[i]).stem().string());
    sprite->Region = Rect::FromCorners(corner, corner + glm::ivec2(image.Width(), image.Height()));
    sprite->Border = image.Border();
    sprite->PixelsPerUnit = _pixelsPerUnit;
    sprite->Outlines = Outlines(levels, sprite->Region);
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
