#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/model.h"

namespace ObelModel {

enum class SpriteSourceType { Image, SpriteRender };
OBEL_ENUM(SpriteSourceType, Image, SpriteRender);

/// Shows one sprite of a set on the sprite renderer or UI image of its object.
class SpriteSwap final : public Behaviour {
 public:
  /// Changing the set shows nothing by itself.
  std::vector<std::shared_ptr<Sprite>> Sprites;

  int Index() const { return _index; }
  /// Shows that sprite, unless the index is the current one. The number of sprites stands for none; an index
  /// beyond that is ignored, and so is every index while the set is empty.
  void SetIndex(int index);

  /// Null beyond the end of the set.
  std::shared_ptr<Sprite> GetSprite(int index) const;
  /// Shows a sprite without changing `Index`, and returns it. The target's object is hidden when there is none, and
  /// an image takes the sprite's size.
  std::shared_ptr<Sprite> SetSprite(int index) const;
  /// Only puts the sprite on another image or renderer.
  template <class Target>
  std::shared_ptr<Sprite> SetSprite(int index, const Ref<Target>& target) const {
    target->SetSprite(GetSprite(index));
    return target->GetSprite();
  }

  static void Describe(TypeBuilder<SpriteSwap>& type);

 private:
  void OnCreated() override;

  SpriteSourceType _sourceType = SpriteSourceType::Image;
  Ref<Image> _sourceImage;
  Ref<SpriteRenderer> _sourceSR;
  int _index = 0;
};

}  // namespace ObelModel
