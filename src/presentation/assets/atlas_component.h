#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "framework/events/systems.h"

namespace ObelModel {

/// Serves sprites from atlases, which it loads on demand and never releases. The big creature atlases count as one,
/// and so do the small ones: a creature is found through the address of any of them.
class AtlasComponent final : public Component {
 public:
  /// Loads the six atlases that the game always needs. One that fails is logged and passed over.
  Task<> Prewarm();
  /// `uri` is the atlas's address, a colon and the sprite's name. Null when there is no such sprite. It waits for
  /// the prewarm, and starts one if none has been started.
  Task<std::shared_ptr<Sprite>> GetSprite(std::string uri);

  static void Describe(TypeBuilder<AtlasComponent>& type);

 private:
  Task<> LoadPreloads();
  Task<> LoadAtlas(std::string key);
  std::shared_ptr<Sprite> FindSprite(const std::string& address, const std::string& name) const;

  /// By cache key, then by name. Of two sprites with one name the first stays.
  std::map<std::string, std::map<std::string, std::shared_ptr<Sprite>>> _allAtlas;
  std::optional<Task<>> _prewarm;
};

class AtlasComponentAwakeSystem final : public ObjectSystem<AtlasComponentAwakeSystem, AwakeSystem<AtlasComponent>> {
  void Awake(AtlasComponent& /*self*/) override {}
};

}  // namespace ObelModel
