#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"

namespace Engine {

/// Sprites that share one texture and are therefore drawn together. `{"type": "Atlas", "Files": ["art/fish.svg"]}`
/// packs image files as it loads; each sprite is named after its file, and "atlas.json#fish" is one of them.
/// `"Mipmaps": true` asks for the texture's smaller versions from the start (`Texture::IsMipmapped`). Each sprite is
/// drawn over only the part of its region where its art may show (`Sprite::Outlines`).
class Atlas final : public Asset {
 public:
  /// In the order of the files.
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return _sprites; }
  /// Null when no sprite has the name.
  std::shared_ptr<Sprite> FindSprite(std::string_view name) const;
  std::shared_ptr<Asset> FindPart(std::string_view name) override { return FindSprite(name); }

  static void Describe(TypeBuilder<Atlas>& type);

 private:
  void Pack();

  std::vector<std::string> _files;
  float _pixelsPerUnit = 100;
  bool _isMipmapped = false;
  std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace Engine
