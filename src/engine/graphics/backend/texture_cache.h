#pragma once

#include <map>
#include <memory>

#include "engine/graphics/backend/alpha_map.h"
#include "engine/graphics/backend/gl.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// The display's copies of the textures, with premultiplied colours.
class TextureCache {
 public:
  /// A copy as a draw call sees it.
  struct Copy {
    GLuint Name = 0;
    /// A number of its own for each upload and each change of filtering, so that equal numbers mean equal pixels.
    uint64_t Generation = 0;
    bool IsOpaque = false;
    /// Whether it has smaller versions, which the shader should reach for a little late.
    bool HasMipmaps = false;
    /// The white of a null texture, which a shader need not read.
    bool IsWhite = false;
    /// The pixels of its largest level.
    glm::ivec2 Size{1};
    /// Where it is transparent and where opaque, level by level; null when it is opaque all over.
    std::shared_ptr<AlphaMap> Alpha;
  };

  TextureCache();

  /// Readies the texture's copy for a batch, renewing it when the pixels have changed or when vector art appears
  /// larger than it was painted. Smaller versions are made for art that does not keep changing: always when
  /// `isPlain` or when the texture asks, else only once it appears so much smaller than its copy that the shader would
  /// reach for them. Null is plain white.
  Copy Prepare(const std::shared_ptr<Texture>& texture, const DrawList::Batch& batch, bool isPlain);
  /// Frees the copies of the textures that are gone.
  void Sweep();

 private:
  struct Upload {
    GlTexture Content;
    Copy Seen;
    uint64_t Revision = 0;
    /// 0 until the first upload.
    float Density = 0;
  };

  /// Adds to the map the smaller versions of the texture, as the driver made them.
  void ReadLevels(const GlTexture& texture, AlphaMap& alpha);

  GlTexture _white;
  /// Reads back the smaller versions that the driver made.
  GlFramebuffer _reader;
  uint64_t _generations = 1;
  std::map<std::weak_ptr<Texture>, Upload, std::owner_less<>> _copies;
};

}  // namespace Engine
