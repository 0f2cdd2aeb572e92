#include "engine/graphics/draw_list.h"

#include <array>
#include <cmath>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

/// How many screen pixels a pixel of the texture covers, along the triangle's least stretched side.
float Magnification(const std::array<DrawList::ScreenVertex, 3>& corners, Vector2 textureSize) {
  float least = INFINITY;
  for (size_t i = 0; i < corners.size(); ++i) {
    const auto& from = corners[i];
    const auto& to = corners[(i + 1) % corners.size()];
    const float pixels = glm::length((to.TexCoord - from.TexCoord) * textureSize);
    if (pixels > 0) least = std::min(least, glm::distance(to.Position, from.Position) / pixels);
  }
  return std::isfinite(least) ? least : 0;
}

/// The fewest screen pixels that a pixel of the texture covers, in the direction in which the triangle shrinks it most.
/// This bounds what the rasteriser takes for choosing among smaller versions of the texture.
float LeastMagnification(const std::array<DrawList::ScreenVertex, 3>& corners, Vector2 textureSize) {
  const glm::mat2 screen(corners[1].Position - corners[0].Position, corners[2].Position - corners[0].Position);
  const glm::mat2 texels((corners[1].TexCoord - corners[0].TexCoord) * textureSize,
                         (corners[2].TexCoord - corners[0].TexCoord) * textureSize);
  // A flat triangle covers no pixel.
  if (glm::determinant(screen) == 0) return INFINITY;
  const glm::mat2 perPixel = texels * glm::inverse(screen);
  const glm::mat2 square = glm::transpose(perPixel) * perPixel;
  const float half = (square[0][0] + square[1][1]) / 2;
  const float difference = (square[0][0] - square[1][1]) / 2;
  const float largest = half + std::sqrt(difference * difference + square[0][1] * square[0][1]);
  return largest > 0 ? 1 / std::sqrt(largest) : INFINITY;
}

/// The shader's bias of -0.45 and its rounding to the nearest level, with room for the rasteriser's rounding. Its
/// measure of texels a pixel never exceeds the largest stretch that `LeastMagnification` finds.
constexpr float OutlineLodRoom = 0.5f - 0.45f + 1.0f / 16;

/// The pixels whose middles may lie in the box from `least` to `most`, with one more all round for the rasteriser's
/// rounding. Non-finite corners touch the whole screen.
std::pair<glm::ivec2, glm::ivec2> PixelsAround(Vector2 least, Vector2 most, const std::optional<Rect>& clip) {
  if (clip) {
    least = glm::max(least, clip->Min());
    most = glm::min(most, clip->Max());
  }
  constexpr float Far = 1 << 24;
  least = glm::clamp(glm::floor(least) - 1.0f, -Far, Far);
  most = glm::clamp(glm::ceil(most) + 1.0f, -Far, Far);
  if (glm::any(glm::isnan(least)) || glm::any(glm::isnan(most))) return {{-Far, -Far}, {Far, Far}};
  return {glm::ivec2(least), glm::ivec2(most)};
}

/// The vertex `share` of the way across `area`, with the texture coordinates that the same share of `texCoords` gives.
Vertex VertexAt(Rect area, Rect texCoords, Color tint, Vector2 share) {
  return {{area.Min() + area.Size() * share, 0}, texCoords.Min() + texCoords.Size() * share, tint};
}

/// The four lines that cut a rectangle into nine, as its inner and outer corners.
std::array<Vector2, 4> Cuts(Rect area, Vector4 border) {
  return {area.Min(), area.Min() + Vector2(border.x, border.y), area.Max() - Vector2(border.z, border.w), area.Max()};
}

Rect Slice(const std::array<Vector2, 4>& cuts, size_t column, size_t row) {
  return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

void DrawList::SetTransform(const Matrix& localToWorld) { _localToScreen = _worldToScreen * localToWorld; }

void DrawList::SetClip(const std::optional<Rect>& worldArea) {
  _clip.reset();
  if (!worldArea) return;
  const Vector2 first = _worldToScreen * Vector4(worldArea->Min(), 0, 1);
  const Vector2 second = _worldToScreen * Vector4(glm::max(worldArea->Min(), worldArea->Max()), 0, 1);
  _clip = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
}

void DrawList::AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
  indices = indices.first(indices.size() / 3 * 3);
  if (indices.empty() || (texture && texture->IsDestroyed())) return;
  for (const int index : indices) At(vertices, index);

  Batch& batch = BatchFor(texture);
  const auto base = static_cast<uint32_t>(_vertices.size());
  const Vector4 tint = _tint.ToVector() * _materialTint.ToVector();
  Vector2 least(INFINITY);
  Vector2 most(-INFINITY);
  for (const Vertex& vertex : vertices) {
    const ScreenVertex& added =
        _vertices.emplace_back(_localToScreen * Vector4(vertex.Position, 1), vertex.TexCoord,
                               Pixel::FromColor(Color::FromVector(vertex.Tint.ToVector() * tint)));
    least = glm::min(least, added.Position);
    most = glm::max(most, added.Position);
    batch.HasOpaqueTint = batch.HasOpaqueTint && added.Tint.a == 255;
  }
  const auto [min, max] = PixelsAround(least, most, _clip);
  batch.Min = glm::min(batch.Min, min);
  batch.Max = glm::max(batch.Max, max);
  _pieces.push_back(
      {_batches.size() - 1, base, static_cast<uint32_t>(vertices.size()), _indices.size(), indices.size(), min, max});
  for (const int index : indices) _indices.push_back(base + index);
  batch.IndexCount += indices.size();

  if (!texture) return;
  const auto corners = [&](size_t first) {
    return std::array{_vertices[base + indices[first]], _vertices[base + indices[first + 1]],
                      _vertices[base + indices[first + 2]]};
  };
  batch.Magnification = std::max(batch.Magnification, Magnification(corners(0), texture->Size()));
  for (size_t first = 0; first < indices.size(); first += 3) {
    batch.LeastMagnification = std::min(batch.LeastMagnification, LeastMagnification(corners(first), texture->Size()));
  }
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, std::span<const Vertex, 4> corners) {
  static constexpr std::array Triangles{0, 1, 2, 2, 3, 0};
  AddTriangles(texture, corners, Triangles);
}

void DrawList::AddRect(const std::shared_ptr<Texture>& texture, Rect area, Rect texCoords, Color tint) {
  if (area.width == 0 || area.height == 0) return;
  const auto corner = [&](Vector2 share) { return VertexAt(area, texCoords, tint, share); };
  AddQuad(texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void DrawList::AddSprite(const Sprite& sprite, Rect area, Color tint) {
  const Rect texCoords = sprite.TexCoords();
  const std::vector<Vector2>* outline = OutlineFor(sprite, area);
  if (!outline) return AddRect(sprite.Source, area, texCoords, tint);
  // Each corner takes the texture coordinates that the whole rectangle would give its place.
  std::array<Vertex, MostOutlineCorners> corners;
  const size_t count = outline->size();
  for (size_t i = 0; i < count; ++i) corners[i] = VertexAt(area, texCoords, tint, (*outline)[i]);
  static constexpr std::array Fan = [] {
    std::array<int, 3 * (MostOutlineCorners - 2)> fan{};
    for (int i = 0; i < MostOutlineCorners - 2; ++i) fan[3 * i + 1] = i + 1, fan[3 * i + 2] = i + 2;
    return fan;
  }();
  AddTriangles(sprite.Source, std::span(corners).first(count), std::span(Fan).first(3 * (count - 2)));
}

const std::vector<Vector2>* DrawList::OutlineFor(const Sprite& sprite, Rect area) const {
  if (sprite.Outlines.empty() || !sprite.Source || area.width == 0 || area.height == 0) return nullptr;
  const auto corner = [&](Vector2 share) {
    return ScreenVertex{_localToScreen * Vector4(area.Min() + area.Size() * share, 0, 1), share, {}};
  };
  const float least =
      LeastMagnification(std::array{corner({0, 0}), corner({1, 0}), corner({0, 1})}, sprite.PixelSize());
  if (!(least > 0)) return nullptr;
  // The deepest level that the rasteriser may read, at any density that vector art is painted at, in levels of the
  // size that the outlines were worked out at, with room for its approximations of the measure.
  const float lod = std::log2(1 / least) + OutlineLodRoom;
  float deepest = 0;
  for (const float density : Texture::PaintedDensities) {
    deepest = std::max(deepest, std::floor(lod + std::log2(density)) - std::log2(density));
  }
  const float level = std::ceil(std::max(deepest, 0.0f));
  if (!(level < static_cast<float>(sprite.Outlines.size()))) return nullptr;
  const std::vector<Vector2>& outline = sprite.Outlines[static_cast<size_t>(level)];
  return outline.size() >= 3 && outline.size() <= MostOutlineCorners ? &outline : nullptr;
}

void DrawList::AddSlicedSprite(const Sprite& sprite, Rect area, float unitsPerPixel) {
  if (Require(sprite.Source).IsDestroyed()) return;
  const Vector4 border = sprite.Border * unitsPerPixel;
  const Vector2 needed(border.x + border.z, border.y + border.w);
  const Vector2 fit = glm::clamp(area.Size() / glm::max(needed, 1e-6f), -1.0f, 1.0f);
  const Vector2 textureSize = sprite.Source->Size();

  const auto areaCuts = Cuts(area, border * Vector4(fit, fit));
  const auto textureCuts = Cuts(sprite.TexCoords(), sprite.Border / Vector4(textureSize, textureSize));
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      // The middle is stretched on purpose, which is no reason to paint vector art more finely.
      const bool isStretched = row == 1 && column == 1 && sprite.Border != Vector4();
      const float before = isStretched ? BatchFor(sprite.Source).Magnification : 0;
      AddRect(sprite.Source, Slice(areaCuts, column, row), Slice(textureCuts, column, row));
      if (isStretched) BatchFor(sprite.Source).Magnification = before;
    }
  }
}

float DrawList::PixelsPerUnit() const {
  return std::max(glm::length(Vector2(_localToScreen[0])), glm::length(Vector2(_localToScreen[1])));
}

Vector2 DrawList::SnapToPixel(Vector2 point) const {
  const Vector2 scale(_localToScreen[0].x, _localToScreen[1].y);
  const bool isUpright = _localToScreen[0].y == 0 && _localToScreen[1].x == 0 && scale.x != 0 && scale.y != 0;
  if (!isUpright) return point;
  const Vector2 onScreen = _localToScreen * Vector4(point, 0, 1);
  return point + (glm::round(onScreen) - onScreen) / scale;
}

void DrawList::Restart(const Matrix& worldToScreen) {
  _worldToScreen = worldToScreen;
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _pieces.clear();
  BeginObject(Matrix(), Color());
}

void DrawList::ReleaseTextures() {
  for (Batch& batch : _batches) batch.Source.reset();
}

void DrawList::BeginObject(const Matrix& localToWorld, Color tint, const Material* material) {
  SetTransform(localToWorld);
  _tint = tint;
  _materialTint = {};
  _shading = {};
  _clip.reset();
  if (!material) return;
  _materialTint = material->Tint();
  _materialTint.a *= material->GetFloat("Opacity", 1);
  _shading = {material->GetFloat("Saturation", 1), material->GetFloat("Glow"), material->IsAdditive};
}

DrawList::Batch& DrawList::BatchFor(const std::shared_ptr<Texture>& texture) {
  const Batch* last = _batches.empty() ? nullptr : &_batches.back();
  if (!last || last->Source != texture || last->Clip != _clip || last->Look != _shading) {
    _batches.push_back({.Source = texture, .Clip = _clip, .Look = _shading, .FirstIndex = _indices.size()});
  }
  return _batches.back();
}

}  // namespace Engine
