/*
 * Holds a creature's identity and levels, and passes level changes on to `_levelTiled` if one is
 * wired. `Reset` and `Copy` go through the setters for that reason: writing `_level` or
 * `_maxLevel` directly would leave the bars behind.
 */
#include "scenes/creatures/creature_info.h"

#include "engine/scene/scene_object.h"
#include "scenes/creatures/level_bars.h"

namespace ObelModel {

void CreatureInfo::SetLevel(int level) {
  if (_levelTiled) _levelTiled->SetCurrent(level);
  _level = level;
}

void CreatureInfo::SetMaxLevel(int level) {
  if (_levelTiled) _levelTiled->SetMax(level);
  _maxLevel = level;
}

void CreatureInfo::Reset() {
  ID = NoID;
  // Both levels become -1 rather than 0, and the bars are told as well.
  SetMaxLevel(-1);
  SetLevel(-1);
  InstanceID = NoInstanceID;
}

void CreatureInfo::Copy(const CreatureInfo& other) {
  // Takes over the values but not the bars: this object keeps its own `_levelTiled`, which the
  // setters below update.
  ID = other.ID;
  InstanceID = other.InstanceID;
  SetLevel(other.Level());
  SetMaxLevel(other.MaxLevel());
}

// Needs a wired `_levelTiled`, unlike the setters, which pass over an empty one.
void CreatureInfo::ActiveLevel() { _levelTiled->Owner().SetActive(true); }

void CreatureInfo::InactiveLevel() { _levelTiled->Owner().SetActive(false); }

void CreatureInfo::Describe(TypeBuilder<CreatureInfo>& type) {
  // The data is registered twice, under underscored names as fields and under plain names as
  // properties. A level set through its property also reaches the bars.
  type.Base<Behaviour>()
      .Field("_levelTiled", &CreatureInfo::_levelTiled)
      .Field("_id", &CreatureInfo::ID)
      .Field("_instanceID", &CreatureInfo::InstanceID)
      .Field("_level", &CreatureInfo::_level)
      .Field("_maxLevel", &CreatureInfo::_maxLevel)
      .Property("ID", &CreatureInfo::ID)
      .Property("InstanceID", &CreatureInfo::InstanceID)
      .Property("Level", &CreatureInfo::Level, &CreatureInfo::SetLevel)
      .Property("MaxLevel", &CreatureInfo::MaxLevel, &CreatureInfo::SetMaxLevel)
      .Property("IsEmpty", &CreatureInfo::IsEmpty)
      .Method("Reset", &CreatureInfo::Reset)
      .Method("Copy", &CreatureInfo::Copy)
      .Method("ActiveLevel", &CreatureInfo::ActiveLevel)
      .Method("InactiveLevel", &CreatureInfo::InactiveLevel);
}

}  // namespace ObelModel
