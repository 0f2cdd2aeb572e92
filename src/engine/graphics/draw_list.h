#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"

namespace Engine {

struct Vertex {
  Vector3 Position;
  /// (0, 0) is the texture's lower left corner and (1, 1) its upper right.
  Vector2 TexCoord;
  Color Tint;
};

/// The batcher: it takes textured triangles in drawing order, moves them to screen pixels, and joins neighbours that
/// share texture, clip and shading into one draw call. A null texture is plain white; no face is culled.
class DrawList {
 public:
  static constexpr Rect WholeTexture{0, 0, 1, 1};

  // For renderers. Each finds the list set to its object's transform and its own tint and material, without a clip.

  /// From the coordinates of the following triangles to the world; the identity for triangles given in the world.
  void SetTransform(const Matrix& localToWorld);
  /// Multiplies the colours of the following triangles.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  /// Confines the following triangles to a rectangle of the world.
  void SetClip(const std::optional<Rect>& worldArea);

  /// Three indices a triangle. Throws `IndexOutOfRangeError`, and adds nothing, when one names no vertex.
  void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                    std::span<const int> indices);
  /// The corners go round the quadrilateral.
  void AddQuad(const std::shared_ptr<Texture>& texture, std::span<const Vertex, 4> corners);
  void AddRect(const std::shared_ptr<Texture>& texture, Rect area, Rect texCoords = WholeTexture, Color tint = {});
  /// Stretches the sprite over `area`, drawing only the outline of its art for the level that it will be read from.
  void AddSprite(const Sprite& sprite, Rect area, Color tint = {});
  /// Stretches only the middle. A pixel of the border is `unitsPerPixel` wide, or less where there is no room.
  void AddSlicedSprite(const Sprite& sprite, Rect area, float unitsPerPixel);

  /// How many screen pixels a unit of the current coordinates covers, along the axis where it covers most.
  float PixelsPerUnit() const;
  /// The nearest point that lies on a corner of a screen pixel; the point itself when the axes are turned.
  Vector2 SnapToPixel(Vector2 point) const;

  // For the display.

  struct ScreenVertex {
    Vector2 Position;
    Vector2 TexCoord;
    Pixel Tint;
  };
  struct Shading {
    float Saturation = 1;
    float Glow = 0;
    bool IsAdditive = false;

    bool operator==(const Shading&) const = default;
  };
  struct Batch {
    std::shared_ptr<Texture> Source;
    /// In screen pixels.
    std::optional<Rect> Clip;
    Shading Look;
    /// The most screen pixels that a pixel of the texture is stretched over.
    float Magnification = 0;
    /// The fewest, in the direction in which a triangle shrinks the texture most.
    float LeastMagnification = INFINITY;
    /// Whether every vertex's tint is fully opaque.
    bool HasOpaqueTint = true;
    /// The screen pixels that its triangles may touch, as in `Piece`.
    glm::ivec2 Min{INT_MAX}, Max{INT_MIN};
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
  };
  /// The triangles of one call, so that a frame can be compared with the one before.
  struct Piece {
    size_t BatchIndex = 0;
    uint32_t FirstVertex = 0;
    uint32_t VertexCount = 0;
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
    /// The screen pixels that it may touch, its clip applied: from `Min` up to but not including `Max`.
    glm::ivec2 Min, Max;
  };

  /// Empties the list, keeping its memory, for a camera with that view.
  void Restart(const Matrix& worldToScreen);
  /// Sets the state that a renderer starts from.
  void BeginObject(const Matrix& localToWorld, Color tint, const Material* material = nullptr);

  std::span<const ScreenVertex> Vertices() const { return _vertices; }
  std::span<const uint32_t> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }
  std::span<const Piece> Pieces() const { return _pieces; }
  /// Lets go of the textures but keeps the triangles, for comparing them with the next frame's.
  void ReleaseTextures();

 private:
  /// The most corners that an outline of a sprite has.
  static constexpr int MostOutlineCorners = 8;

  const std::vector<Vector2>* OutlineFor(const Sprite& sprite, Rect area) const;
  Batch& BatchFor(const std::shared_ptr<Texture>& texture);

  Matrix _worldToScreen;
  Matrix _localToScreen;
  Color _tint;
  Color _materialTint;
  Shading _shading;
  std::optional<Rect> _clip;

  std::vector<ScreenVertex> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Batch> _batches;
  std::vector<Piece> _pieces;
};

}  // namespace Engine
