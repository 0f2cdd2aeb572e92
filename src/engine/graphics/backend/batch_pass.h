#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/backend/damage.h"
#include "engine/graphics/backend/texture_cache.h"
#include "engine/graphics/draw_list.h"

namespace Engine {

/// Draws the batches of `DrawList`s into the bound target, which has the size of the screen. In the plain way each
/// batch goes through the one general shader and is blended. Otherwise a batch pays only for the shading that it
/// uses, and the opaque pieces go first, front to back and unblended, so that nothing is drawn beneath them; that needs
/// a depth buffer in the target.
///
/// The quick way also spares what it can of a piece without changing a pixel: a piece whose level of the texture is
/// certain is read from that level alone, which spares the rasteriser the choosing, a piece whose texels there are all
/// transparent is not drawn, and one whose texels are all opaque counts as opaque. It draws the very triangles of the
/// draw list: the rasteriser's rounding of texture coordinates follows a triangle's corners, so other triangles over
/// the same pixels would sample hard edges a little elsewhere.
class BatchPass {
 public:
  /// The list's batches with the copies of their textures, one for each.
  struct Layer {
    const DrawList& List;
    std::span<const TextureCache::Copy> Copies;
  };

  /// The pieces of a list from `First` up to but not including `End`.
  struct PieceRange {
    size_t First = 0;
    size_t End = SIZE_MAX;
  };

  BatchPass();

  /// Hands the triangles of a frame's lists to the display, in the order in which `Draw` will name them; in the quick
  /// way, sorted as above.
  void Upload(std::span<const Layer> layers, bool isPlain);
  /// Draws the batches of an uploaded layer that reach into `area`, and no pixel outside it. Returns the number of
  /// draw calls. The quick way can leave out the pieces outside `range`: those in it are drawn as when all are, and
  /// drawing the pieces before a place and then those from it on gives the picture that drawing all of them does,
  /// since every piece lies over all before it.
  int Draw(size_t layerIndex, const Layer& layer, const PixelArea& area, bool isPlain, PieceRange range);

 private:
  /// How a variant of the sprite shader reads the texture: not at all for plain white, or with the bias that smaller
  /// versions need.
  enum Texturing { Untextured, Textured, Biased, TexturingCount };
  /// A variant of the sprite shader. Without a tint it shows the texture as it is, which plain white never does.
  struct Shader {
    Shader(bool isShaded, Texturing texturing, bool isTinted);

    GlProgram Program;
    GLint ScreenSize;
    GLint DepthRange;
    GLint Shading;
  };
  /// A vertex of the quick way, with the depth of its piece.
  struct DepthVertex {
    Vector3 Position;
    Vector2 TexCoord;
    Pixel Tint;
  };
  /// Triangles of one batch that read the same level of its texture, or all levels as the copy is filtered (-1). A run
  /// is drawn without a tint only when none of them has one, so that white pieces among tinted ones cost no draw call.
  struct Run {
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
    int Level = -1;
    bool IsTinted = true;
    /// The least and, past the greatest, the places in the list of its pieces.
    size_t FirstPiece = SIZE_MAX;
    size_t PieceEnd = 0;
  };
  /// A batch's runs in the quick way: those of the opaque pass, nearest first, then those of the blended one.
  struct Parts {
    size_t FirstOpaqueRun = 0;
    size_t OpaqueRunCount = 0;
    size_t FirstBlendedRun = 0;
    size_t BlendedRunCount = 0;
  };
  struct Streams {
    Streams();

    GlVertexArray Layout;
    GlBuffer Vertices;
    GlBuffer Indices;
    GlVertexArray DepthLayout;
    GlBuffer DepthVertices;
    GlBuffer DepthIndices;
    /// One for each batch.
    std::vector<Parts> BatchParts;
    std::vector<Run> Runs;
  };
  /// How the quick way draws a piece.
  struct Sorting {
    /// The level of the texture that it reads, or -1 when that is not certain or the copy has only one.
    int Level = -1;
    /// Whether it is drawn with the opaque pieces.
    bool IsOpaque = false;
    /// Whether it can change no pixel.
    bool IsClear = false;
    /// Whether a vertex has a tint other than opaque white.
    bool IsTinted = true;
  };

  static Sorting SortingOf(const DrawList& list, const DrawList::Piece& piece, const DrawList::Batch& batch,
                           const TextureCache::Copy& copy);

  void Sort(const Layer& layer, Streams& streams);
  /// Adds the triangles to the last run when it reads the same level, or begins a run.
  void AddToRun(Streams& streams, size_t firstRun, const Sorting& sorting, size_t firstIndex, size_t pieceIndex);
  const Shader& ShaderFor(const DrawList::Batch& batch, const TextureCache::Copy& copy, bool isPlain, const Run& run);
  int DrawRun(const Layer& layer, size_t index, const PixelArea& area, bool isPlain, const Run& run);

  /// Made when first used: without and then with shading, each without and then with a tint, in every `Texturing`.
  std::array<std::unique_ptr<Shader>, 4 * TexturingCount> _shaders;
  std::vector<std::unique_ptr<Streams>> _streams;
  std::vector<DepthVertex> _depthVertices;
  std::vector<uint32_t> _depthIndices;
  std::vector<Sorting> _sortings;
  /// The depths between which the pieces of this draw lie.
  Vector2 _depthRange{-2, 2};
};

}  // namespace Engine
