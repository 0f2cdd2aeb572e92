/*
 * Puts a sprite from the set on the one target that `OnCreated` finds on its own object.
 * `SetIndex` filters the index and remembers it, while `SetSprite` does the showing for the target
 * that `_sourceType` selects. `GetSprite` turns an index past the end into null, which clears the
 * target and hides its object.
 */
#include "presentation/widgets/sprite_swap.h"

#include "engine/core/text.h"
#include "framework/helpers/scene_object_helper.h"

namespace ObelModel {

void SpriteSwap::SetIndex(int index) {
  // With three sprites, 3 passes and hides the target, because `GetSprite` gives null for it; 4 is
  // ignored.
  if (index == _index || Sprites.empty() || index > std::ssize(Sprites)) return;
  SetSprite(index);
  _index = index;
}

std::shared_ptr<Sprite> SpriteSwap::GetSprite(int index) const {
  return index < std::ssize(Sprites) ? At(Sprites, index) : nullptr;
}

std::shared_ptr<Sprite> SpriteSwap::SetSprite(int index) const {
  const auto showOn = [&](const auto& target) -> std::shared_ptr<Sprite> {
    if (!target) return nullptr;
    const auto sprite = SetSprite(index, target);
    SceneObjectHelper::SetActive(target->Owner(), sprite ? 1 : 0);
    return sprite;
  };
  switch (_sourceType) {
    case SpriteSourceType::Image: {
      const auto sprite = showOn(_sourceImage);
      // The size is taken after the sprite is set, since it comes from that sprite.
      if (sprite) _sourceImage->SetNativeSize();
      return sprite;
    }
    case SpriteSourceType::SpriteRender: return showOn(_sourceSR);
  }
  throw ArgumentOutOfRangeError(Format("There is no sprite source of the type {0}.", _sourceType));
}

// A renderer wins over an image. When the object has neither, `_sourceType` keeps its configured
// value.
void SpriteSwap::OnCreated() {
  _sourceSR = Owner().GetBehaviour<SpriteRenderer>();
  if (_sourceSR) {
    _sourceType = SpriteSourceType::SpriteRender;
    return;
  }
  _sourceImage = Owner().GetBehaviour<Image>();
  if (_sourceImage) _sourceType = SpriteSourceType::Image;
}

void SpriteSwap::Describe(TypeBuilder<SpriteSwap>& type) {
  type.Base<Behaviour>()
      .Field("_sourceType", &SpriteSwap::_sourceType)
      .Field("_sourceImage", &SpriteSwap::_sourceImage)
      .Field("_sourceSR", &SpriteSwap::_sourceSR)
      .Field("_sprites", &SpriteSwap::Sprites)
      .Field("_index", &SpriteSwap::_index)
      .Property("Sprites", &SpriteSwap::Sprites)
      .Property("Index", &SpriteSwap::Index, &SpriteSwap::SetIndex)
      .Method("GetSprite", &SpriteSwap::GetSprite)
      .Method("SetSprite", [](SpriteSwap& self, int index) { return self.SetSprite(index); })
      .Method("SetSprite", &SpriteSwap::SetSprite<Image>)
      .Method("SetSprite", &SpriteSwap::SetSprite<SpriteRenderer>);
}

}  // namespace ObelModel
