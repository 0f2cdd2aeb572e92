#pragma once

#include <memory>
#include <optional>

#include "engine/graphics/renderer.h"

namespace Engine {

/// Draws a sprite in the scene, with its pivot on the object's position.
class SpriteRenderer final : public Renderer {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

  /// The drawn size in world units: the sprite's own until one is set. From then on the sprite is drawn sliced.
  Vector2 Size() const;
  void SetSize(Vector2 size) { _size = size; }

  void Draw(DrawList& list) override;

  static void Describe(TypeBuilder<SpriteRenderer>& type);

 private:
  std::shared_ptr<Sprite> _sprite;
  std::optional<Vector2> _size;
};

}  // namespace Engine
