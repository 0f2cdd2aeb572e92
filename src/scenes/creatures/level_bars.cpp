#include "scenes/creatures/level_bars.h"

#include "engine/scene/scene_object.h"

namespace ObelModel {

void LevelBar::SetMax(int level) {
  _max = std::max(level, 1);
  ResizeEmpty(SizeFor(_max));
}

void LevelBar::SetCurrent(int level) {
  _current = std::max(level, 0);
  ResizeFull(SizeFor(_current));
}

Vector2 LevelBar::SizeFor(int level) const {
  const float width = level > 0 ? _measures.FirstLevel + static_cast<float>(level - 1) * _measures.FurtherLevel : 0;
  return {width, _measures.Height};
}

void LevelBar::Describe(TypeBuilder<LevelBar>& type) {
  type.Base<Behaviour>()
      .Field("_max", &LevelBar::_max)
      .Field("_current", &LevelBar::_current)
      .Property("Max", &LevelBar::Max, &LevelBar::SetMax)
      .Property("Current", &LevelBar::Current, &LevelBar::SetCurrent);
}

void LevelTiled::ResizeEmpty(Vector2 size) {
  _empty->SetSize(size);
  _empty->Owner().SetLocalPosition({-size.x / 2, 0, 0});
}

void LevelTiled::Describe(TypeBuilder<LevelTiled>& type) {
  type.Base<LevelBar>().Field("_empty", &LevelTiled::_empty).Field("_full", &LevelTiled::_full);
}

void LevelTiledUI::Describe(TypeBuilder<LevelTiledUI>& type) {
  type.Base<LevelBar>().Field("_empty", &LevelTiledUI::_empty).Field("_full", &LevelTiledUI::_full);
}

}  // namespace ObelModel
