#include "framework/numbers/numeric_component.h"

#include "framework/game.h"

namespace ObelModel {
namespace {

constexpr float Scale = 10000;

enum Part { Base = 1, Add, Pct, FinalAdd, FinalPct };

}  // namespace

int NumericComponent::GetAsInt(int key) const {
  const auto entry = NumericDic.find(key);
  return entry != NumericDic.end() ? entry->second : 0;
}

float NumericComponent::GetAsFloat(int key) const { return static_cast<float>(GetAsInt(key)) / Scale; }

void NumericComponent::Set(NumericType type, int value) {
  if (GetAsInt(type) == value) return;
  NumericDic[static_cast<int>(type)] = value;
  Update(type);
}

void NumericComponent::Set(NumericType type, float value) { Set(type, Truncate(value * Scale)); }

void NumericComponent::Update(NumericType type) {
  if (type < NumericType::Max) return;
  const int finalKey = static_cast<int>(type) / 10;
  const int parts = finalKey * 10;

  // Single precision and the order of the operations decide the last digits, which callers compare.
  float value = static_cast<float>(int64_t{GetAsInt(parts + Base)} + GetAsInt(parts + Add));
  value = value * (100 + GetAsFloat(parts + Pct)) / 100 + static_cast<float>(GetAsInt(parts + FinalAdd));
  value = value * (100 + GetAsFloat(parts + FinalPct)) / 100;
  const int result = NumericDic[finalKey] = Truncate(value * Scale);
  Game::EventSystem().Run(EventIdType::NumbericChange, Require(GetEntity()).Id, static_cast<NumericType>(finalKey),
                          result);
}

void NumericComponent::Describe(TypeBuilder<NumericComponent>& type) {
  using Self = NumericComponent;
  type.Base<Component>()
      .Field("NumericDic", &Self::NumericDic)
      .Method("GetAsInt", [](Self& self, NumericType key) { return self.GetAsInt(key); })
      .Method("GetAsFloat", [](Self& self, NumericType key) { return self.GetAsFloat(key); })
      .Method("Set", [](Self& self, NumericType key, int value) { self.Set(key, value); })
      .Method("Set", [](Self& self, NumericType key, float value) { self.Set(key, value); })
      .Method("Update", &Self::Update);
}

}  // namespace ObelModel
