#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "framework/model.h"

namespace ObelModel {

class LevelTiled;

/// Says which of the player's creatures an object shows or a slot holds, and mirrors the level on a bar, if it has one.
class CreatureInfo final : public Behaviour {
 public:
  static constexpr const char* NoID = "-1";
  static constexpr int64_t NoInstanceID = -1;

  /// The kind of creature, and the player's specimen of it.
  std::string ID = NoID;
  int64_t InstanceID = NoInstanceID;

  int Level() const { return _level; }
  void SetLevel(int level);
  /// At least 1, whatever was set.
  int MaxLevel() const { return std::max(_maxLevel, 1); }
  void SetMaxLevel(int level);

  bool IsEmpty() const { return ID == NoID || InstanceID == NoInstanceID; }
  void Reset();
  void Copy(const CreatureInfo& other);

  /// Show and hide the bar, which must be there.
  void ActiveLevel();
  void InactiveLevel();

  static void Describe(TypeBuilder<CreatureInfo>& type);

 private:
  Ref<LevelTiled> _levelTiled;
  int _level = 0;
  int _maxLevel = 5;
};

}  // namespace ObelModel
