#include "framework/numbers/encrypt_types.h"
#include "framework/numbers/numeric_watcher.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

struct SpeedWatcher : INumericWatcher {
  void Run(int64_t id, int value) override { Console::Info(Format("{0}:{1}", id, value)); }

  static void Describe(TypeBuilder<SpeedWatcher>& type) {
    type.Base<INumericWatcher>().Attribute<NumericWatcherAttribute>(NumericType::Speed);
  }
};

class NumericTest : public FrameworkTest {
 protected:
  std::shared_ptr<NumericComponent> numbers =
      ComponentFactory::CreateWithId<Entity>(42)->AddComponent<NumericComponent>();
};

TEST_F(NumericTest, EachPartEntersTheFinalValueWhichSaturates) {
  using enum NumericType;
  const std::tuple<NumericType, int, int> steps[] = {
      {SpeedBase, 100, 1'000'000},     {SpeedAdd, 20, 1'200'000},          {SpeedPct, 100'000, 1'320'000},
      {SpeedFinalAdd, 8, 1'400'000},   {SpeedFinalPct, -500'000, 700'000}, {SpeedAdd, INT32_MAX, INT32_MAX},
      {SpeedAdd, INT32_MIN, INT32_MIN}};
  for (const auto& [part, value, speed] : steps) {
    numbers->Set(part, value);
    EXPECT_EQ((*numbers)[Speed], speed) << EnumName(part);
  }
  numbers->Set(HpBase, 1.5f);
  EXPECT_EQ(numbers->GetAsInt(HpBase), 15'000);
  EXPECT_EQ(numbers->GetAsFloat(HpBase), 1.5f);
}

TEST_F(NumericTest, OnlyAChangedPartIsAnnouncedAndOnlyToItsWatchers) {
  Game::Scene()->AddComponent<NumericWatcherComponent>();
  Register<SpeedWatcher>();
  const auto runs = RecordEvent(EventIdType::NumbericChange);
  for (const auto key : {NumericType::SpeedBase, NumericType::SpeedBase, NumericType::Hp, NumericType::HpBase})
    numbers->Set(key, 5);
  EXPECT_THAT(*runs, ElementsAre("42,Speed,50000", "42,Hp,50000"));
  EXPECT_THAT(TakeInfos(), ElementsAre("42:50000"));
}

template <class Masked>
void ExpectToKeepItsValues() {
  using T = decltype(Masked().GetValue());
  using Limits = std::numeric_limits<T>;
  using Bits = std::array<uint8_t, sizeof(T)>;
  Masked masked;
  EXPECT_EQ(masked.GetValue(), 0);
  for (const T value : {Limits::lowest(), Limits::max(), Limits::quiet_NaN(), static_cast<T>(-0.0), T{42}}) {
    masked.SetValue(value);
    EXPECT_EQ(std::bit_cast<Bits>(masked.GetValue()), std::bit_cast<Bits>(value)) << TypeOf<Masked>().Name();
  }
}

using MaskingTest = EngineTest;

TEST_F(MaskingTest, EveryWrapperKeepsItsValuesBitForBit) {
  []<class... Masked>(std::tuple<Masked...>*) {
    (ExpectToKeepItsValues<Masked>(), ...);
  }(std::add_pointer_t<std::tuple<EncryptByte, EncryptSByte, EncryptShort, EncryptUShort, EncryptInt, EncryptUInt,
                                  EncryptLong, EncryptULong, EncryptFloat, EncryptDouble>>());
}

TEST_F(MaskingTest, ThePlainValueIsNotInMemory) {
  const int coins = 123'456'789;
  const EncryptInt masked = coins;
  EXPECT_EQ(memmem(&masked, sizeof(int) * 3, &coins, sizeof coins), nullptr);
  EXPECT_EQ(masked + 1, coins + 1);
  EXPECT_EQ(EncryptInt::Unbox(nullptr), 0);
}

}  // namespace
}  // namespace ObelModel
