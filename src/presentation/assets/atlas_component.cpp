/*
 * Loads atlases one by one and files their sprites in a map, first by cache key and then by sprite
 * name. A lookup through GetSprite first waits for the prewarm, splits its uri, searches the map,
 * and loads the named atlas if that could supply what is missing. KeyCheck stands between
 * addresses and the map on both the writing and the reading side, so both must go through it.
 */
#include "presentation/assets/atlas_component.h"

#include "engine/assets/catalogue.h"
#include "engine/graphics/atlas.h"
#include "framework/log.h"

namespace ObelModel {
namespace {

constexpr std::array Preloads = {
    "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big0.png",
    "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big1.png",
    "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big2.png",
    "Assets/Res/Art/Addressable/Atlas/Creatures/Small/Small0.png",
    "Assets/Res/Art/Addressable/Atlas/System/Small/System0.png",
    "Assets/Res/Art/Addressable/Atlas/Map/Small/Map.png",
};

/// The key under which the sprites of an atlas are cached.
std::string KeyCheck(const std::string& key) {
  // Any address with this part shares one key: sprites of Big0.png and Big2.png both land under
  // "Big", while Map.png keeps its full address as key.
  if (Contains(key, "Creatures/Big/Big")) return "Big";
  if (Contains(key, "Creatures/Small/Small")) return "Small";
  return key;
}

}  // namespace

Task<> AtlasComponent::Prewarm() { return _prewarm.emplace(LoadPreloads()); }

Task<> AtlasComponent::LoadPreloads() {
  // One load finishes before the next begins, so this order decides which of two sprites with the
  // same name is kept.
  for (const char* address : Preloads) co_await LoadAtlas(address);
}

Task<> AtlasComponent::LoadAtlas(std::string key) try {
  Log::Debug("[Atlas] Load, key = {0}", key);
  const auto atlas = co_await Catalogue::LoadAsync<Atlas>(key);
  // The entry is made only after the load has succeeded. A failed atlas therefore leaves no entry
  // under its own address, and the next request tries it again.
  auto& sprites = _allAtlas[KeyCheck(key)];
  for (const auto& sprite : atlas->Sprites()) sprites.try_emplace(sprite->Name(), sprite);
} catch (const std::exception& error) {
  Log::Error(error);
}

Task<std::shared_ptr<Sprite>> AtlasComponent::GetSprite(std::string uri) {
  if (!_prewarm) Log::Debug("[Atlas] Auto prewarm, model called this api first.");
  co_await (_prewarm ? Task<>(*_prewarm) : Prewarm());

  const std::vector<std::string> parts = Split(uri, ":");
  if (parts.size() < 2) {
    Log::Error("[Atlas] uri is wrong! uri={0}", uri);
    co_return nullptr;
  }
  const std::string& address = parts[0];
  const std::string& name = parts[1];
  // The second test takes the raw address, not the cache key. An ordinary atlas that is already
  // cached is not loaded again for an unknown name, but a creature address is, which lets a
  // further creature atlas add its sprites to the shared entry.
  if (!FindSprite(address, name) && !_allAtlas.contains(address)) co_await LoadAtlas(address);
  co_return FindSprite(address, name);
}

std::shared_ptr<Sprite> AtlasComponent::FindSprite(const std::string& address, const std::string& name) const {
  const auto atlas = _allAtlas.find(KeyCheck(address));
  return atlas != _allAtlas.end() && atlas->second.contains(name) ? atlas->second.at(name) : nullptr;
}

void AtlasComponent::Describe(TypeBuilder<AtlasComponent>& type) {
  type.Base<Component>().Method("Prewarm", &AtlasComponent::Prewarm).Method("GetSprite", &AtlasComponent::GetSprite);
}

}  // namespace ObelModel
