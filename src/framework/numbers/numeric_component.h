#pragma once

#include <map>

#include "framework/events/systems.h"

namespace ObelModel {

/// A final value F has the five parts F * 10 + 1 to F * 10 + 5. `Max` divides the final keys from those of the parts.
enum class NumericType {
  Max = 10000,

  Speed = 1000,
  SpeedBase = Speed * 10 + 1,
  SpeedAdd,
  SpeedPct,
  SpeedFinalAdd,
  SpeedFinalPct,

  Hp = 1001,
  HpBase = Hp * 10 + 1,

  MaxHp = 1002,
  MaxHpBase = MaxHp * 10 + 1,
  MaxHpAdd,
  MaxHpPct,
  MaxHpFinalAdd,
  MaxHpFinalPct,
};
OBEL_ENUM(NumericType, Max, Speed, SpeedBase, SpeedAdd, SpeedPct, SpeedFinalAdd, SpeedFinalPct, Hp, HpBase, MaxHp,
          MaxHpBase, MaxHpAdd, MaxHpPct, MaxHpFinalAdd, MaxHpFinalPct);

/// The numeric attributes of an entity. Each is computed from parts, so that several sources can change it
/// independently. Fractions, percentages and final values are stored times 10,000.
class NumericComponent final : public Component {
 public:
  /// An absent key reads as 0.
  std::map<int, int> NumericDic;

  int GetAsInt(int key) const;
  int GetAsInt(NumericType type) const { return GetAsInt(static_cast<int>(type)); }
  int operator[](NumericType type) const { return GetAsInt(type); }
  float GetAsFloat(int key) const;
  float GetAsFloat(NumericType type) const { return GetAsFloat(static_cast<int>(type)); }

  /// Stores the value and, when that changes it, runs `Update`.
  void Set(NumericType type, int value);
  void Set(NumericType type, float value);

  /// For a part, computes its final value, which saturates, and raises "NumbericChange".
  void Update(NumericType type);

  static void Describe(TypeBuilder<NumericComponent>& type);
};

class NumericComponentAwakeSystem final
    : public ObjectSystem<NumericComponentAwakeSystem, AwakeSystem<NumericComponent>> {
  void Awake(NumericComponent& /*self*/) override {}
};

}  // namespace ObelModel
