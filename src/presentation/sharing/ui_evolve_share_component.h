#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/events/systems.h"
#include "presentation/widgets/sprite_swap.h"
#include "presentation/windows/ui_base_component.h"

namespace ObelModel {

/// The card of an evolved creature. It is shown only for the frame in which `UIUtils::EvolveShare` captures it.
class UIEvolveShareComponent final : public UIBaseComponent {
 public:
  void Awake();
  /// Shows nothing; `Spawn` does.
  Task<> Reveal(Value param) override;
  /// Fills and shows the card. `uri` is a sprite address of the `AtlasComponent`. Errors are logged.
  Task<> Spawn(std::string uri, std::string name, int backgroundIndex);

  static void Describe(TypeBuilder<UIEvolveShareComponent>& type);

 private:
  Ref<SpriteSwap> _backgrounds;
  Ref<Image> _evolve;
  Ref<Image> _qrCode;
  Ref<Label> _name;
};

class UIEvolveShareComponentAwakeSystem final
    : public ObjectSystem<UIEvolveShareComponentAwakeSystem, AwakeSystem<UIEvolveShareComponent>> {
  void Awake(UIEvolveShareComponent& self) override { self.Awake(); }
};

}  // namespace ObelModel
