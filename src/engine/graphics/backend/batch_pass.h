#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/backend/damage.h"
#include "engine/graphics/backend/texture_cache.h"
#include "engine/graphics/draw_list.h"

namespace Engine {

/// Draws the batches of `DrawList`s into the bound target, which has the size of the screen. In the plain way each
/// batch goes through the one general shader and is blended. Otherwise a batch pays only for the shading that it
/// uses, and the opaque ones go first, front to back and unblended, so that nothing is drawn beneath them; that needs
/// a depth buffer in the target.
class BatchPass {
 public:
  /// The list's batches with the copies of their textures, one for each.
  struct Layer {
    const DrawList& List;
    std::span<const TextureCache::Copy> Copies;
  };

  BatchPass();

  /// Hands the triangles of a frame's lists to the display, in the order in which `Draw` will name them.
  void Upload(std::span<const Layer> layers);
  /// Draws the batches of an uploaded layer that reach into `area`, and no pixel outside it. Returns the number of
  /// draw calls.
  int Draw(size_t layerIndex, const Layer& layer, const PixelArea& area, bool isPlain);

 private:
  /// How a variant of the sprite shader reads the texture: not at all for plain white, or with the bias that smaller
  /// versions need.
  enum Texturing { Untextured, Textured, Biased, TexturingCount };
  /// A variant of the sprite shader.
  struct Shader {
    Shader(bool isShaded, Texturing texturing);

    GlProgram Program;
    GLint ScreenSize;
    GLint Depth;
    GLint Shading;
  };
  struct Streams {
    Streams();

    GlVertexArray Layout;
    GlBuffer Vertices;
    GlBuffer Indices;
  };

  const Shader& ShaderFor(const DrawList::Batch& batch, const TextureCache::Copy& copy, bool isPlain) const;
  int DrawBatch(const Layer& layer, size_t index, const PixelArea& area, bool isPlain, float depth);

  /// Without and then with shading, each in every `Texturing`.
  std::array<std::unique_ptr<Shader>, 2 * TexturingCount> _shaders;
  std::vector<std::unique_ptr<Streams>> _streams;
};

}  // namespace Engine
