#pragma once

#include <map>
#include <memory>

#include "engine/graphics/backend/gl.h"
#include "engine/graphics/texture.h"

namespace Engine {

/// The display's copies of the textures, with premultiplied colours.
class TextureCache {
 public:
  TextureCache();

  /// Binds the texture's copy, renewing it when the pixels have changed or when vector art appears larger than it
  /// was painted. Null is plain white.
  void Bind(const std::shared_ptr<Texture>& texture, float magnification);
  /// Frees the copies of the textures that are gone.
  void Sweep();

 private:
  struct Copy {
    GlTexture Content;
    uint64_t Revision = 0;
    /// 0 until the first upload.
    float Density = 0;
  };

  GlTexture _white;
  std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> _copies;
};

}  // namespace Engine
