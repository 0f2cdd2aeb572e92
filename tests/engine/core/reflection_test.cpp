/*
 * Describes a few small types and checks what can be done with them by name: finding members,
 * calling methods, converting boxed values and reading and writing records as JSON. The fish type
 * gathers the hard cases, with two bases, a small integer, an enum, a nested record, a list and a
 * map. Values are boxed together with their type, and the tests check that unboxing neither loses
 * anything nor hands out a dead object.
 */
#include "engine/core/reflection.h"

#include <map>

#include "engine/core/records.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ReflectionTest = EngineTest;

enum class Diet { None = 0, Plants = 1, Meat = 2 };
OBEL_ENUM(Diet, None, Plants, Meat);

struct Fin {
  float Length = 1;
  Color Shade;

  static void Describe(TypeBuilder<Fin>& type) { type.Field("Length", &Fin::Length).Field("Shade", &Fin::Shade); }
};

// As the second base of Fish it does not lie at the start of the object, so reaching Depth through
// a boxed Fish needs a pointer adjustment.
struct Swimmer {
  virtual ~Swimmer() = default;
  int Depth = 7;

  static void Describe(TypeBuilder<Swimmer>& type) { type.Property("Depth", &Swimmer::Depth); }
};

struct Fish : Reflected, Swimmer {
  uint8_t Age = 0;
  Diet Food = Diet::None;
  Fin Tail;
  std::vector<Fin> Fins;
  std::map<Diet, Vector2> Grounds;

  int Grow(int years, int times) { return Age += years * times; }

  // The 2 after Grow is the default for its last parameter, which lets it be called with one
  // argument.
  static void Describe(TypeBuilder<Fish>& type) {
    type.Base<Reflected>()
        .Base<Swimmer>()
        .Field("Age", &Fish::Age)
        .Field("Food", &Fish::Food)
        .Field("Tail", &Fish::Tail)
        .Field("Fins", &Fish::Fins)
        .Field("Grounds", &Fish::Grounds)
        .Method("Grow", &Fish::Grow, 2);
  }
};

// Adds no description of its own, yet it must appear under its own name with all that Fish
// describes.
struct Shark : Fish {};

struct Relic : Managed {
  std::string Label = "Relic";

  const std::string& Name() const override { return Label; }
  // Marks the object destroyed while shared pointers still keep its memory, the state in which a
  // box must refuse to hand it out.
  void Retire() { MarkDestroyed(); }
};

Value ReadFish(std::string_view json) { return RecordReader().Read(Json::Parse(json), TypeOf<Fish>()); }

TEST_F(ReflectionTest, ReachesInheritedMembersThroughASecondBase) {
  const std::shared_ptr<Swimmer> swimmer = New<Shark>();
  // The pointer's static type is Swimmer; the box must still find out that the object is a Shark.
  const Value shark = Value::Of(swimmer);
  const Type& type = shark.GetType();

  EXPECT_EQ(type.Name(), "Shark");
  EXPECT_EQ(type.FindField("Depth")->Get(shark).As<int>(), 7);
  // The 3.0 is whole and so converts to int, and the missing second argument takes its default: 0
  // + 3 * 2 = 6.
  EXPECT_EQ(type.FindMethod("Grow", 1)->Invoke(shark, std::array{Value::Of(3.0)}).As<int>(), 6);
  EXPECT_EQ(&shark.As<Swimmer>(), swimmer.get());
  EXPECT_THROW(type.FindMethod("Grow", 1)->Invoke(Value::Of(Fin()), std::array{Value::Of(1)}), InvalidCastError);
}

TEST_F(ReflectionTest, ConvertsOnlyWhereNothingIsLost) {
  EXPECT_EQ(Value::Of("Meat").As<Diet>(), Diet::Meat);
  EXPECT_EQ(Value::Of(UINT64_MAX).As<uint64_t>(), UINT64_MAX);
  EXPECT_THROW(Value::Of(1.5).As<int>(), InvalidCastError);
  EXPECT_THROW(Value::Of(-1).As<uint32_t>(), InvalidCastError);
  EXPECT_THROW(Value::Of("1").As<int>(), InvalidCastError);
  // Exactly converts nothing, not even an int to a wider type that could hold it.
  EXPECT_THROW(Value::Of(1).Exactly<int64_t>(), InvalidCastError);
  EXPECT_THROW(Value().As<Fin>(), NullReferenceError);
}

TEST_F(ReflectionTest, AValueOfExactlyTheWantedTypeIsCheckedAllTheSame) {
  // This constructor takes the raw number unchecked, so the box claims a type its content does not
  // fit. As must check the range even though no conversion is needed.
  EXPECT_THROW(Value(TypeOf<uint8_t>(), int64_t{256}).As<uint8_t>(), InvalidCastError);
  EXPECT_THROW(Value(TypeOf<int16_t>(), int64_t{-32769}).As<int16_t>(), InvalidCastError);
  EXPECT_EQ(Value(TypeOf<int16_t>(), int64_t{-32768}).As<int16_t>(), -32768);
  // Unsigned 64-bit numbers are kept in the bits of a signed one, so -1 here is the largest value
  // and not an error.
  EXPECT_EQ(Value(TypeOf<uint64_t>(), int64_t{-1}).As<uint64_t>(), UINT64_MAX);
  EXPECT_THROW(Value(TypeOf<Fin>(), std::shared_ptr<void>()).As<Fin>(), InvalidCastError);

  const auto relic = New<Relic>();
  const Value boxed = Value::Of(relic);
  EXPECT_EQ(&boxed.As<Relic>(), relic.get());
  relic->Retire();
  EXPECT_THROW(boxed.As<Relic>(), NullReferenceError);
}

TEST_F(ReflectionTest, ARecordFieldIsChangedInPlaceAndKeepsItsOwnerAlive) {
  Value fish = TypeOf<Fish>().Create();
  const std::weak_ptr<Fish> owner = fish.As<std::shared_ptr<Fish>>();
  // The exchange empties `fish`, leaving the field's box as the only owner of the whole fish. Had
  // Get copied the tail, the new length would not reach the owner, which is read through the weak
  // pointer below.
  const Value tail = TypeOf<Fish>().FindField("Tail")->Get(std::exchange(fish, {}));
  tail.As<Fin>().Length = 5;
  EXPECT_EQ(Require(owner.lock()).Tail.Length, 5);
}

TEST_F(ReflectionTest, ACallbackStaysTheSameListenerAcrossBoxing) {
  Event<int> event;
  int sum = 0;
  const Action<int> listener = [&](int number) { sum += number; };
  // The listener goes in after a round trip through a box and is removed by the original, so the
  // two must compare equal. Otherwise the second event would make the sum 5.
  event.Add(Value::Of(listener).As<Action<int>>());
  event(2);
  event.Remove(listener);
  event(3);
  EXPECT_EQ(sum, 2);
}

TEST_F(ReflectionTest, RecordsReadTheirShortFormsAndWriteThemOut) {
  // A list fills the fields in order and leaves the rest at their defaults, a single number fills
  // both parts of a vector, and names joined by "|" combine to 1 | 2 = 3.
  const Value fish = ReadFish(
      R"({"Age": 3, "Food": "Plants|Meat", "Tail": [0.1], "Fins": [{"Shade": "#FF000000"}], "Grounds": {"Meat": 2}})");
  const std::string written = ToJson(fish).Dump();
  EXPECT_EQ(written, R"({"Age":3,"Food":3,"Tail":{"Length":0.1,"Shade":[1.0,1.0,1.0,1.0]},)"
                     R"("Fins":[{"Length":1.0,"Shade":[1.0,0.0,0.0,0.0]}],"Grounds":{"Meat":[2.0,2.0]}})");
  // The long form must read back to the same record, including the 3, which has no name of its own
  // in the enum.
  EXPECT_EQ(ToJson(ReadFish(written)).Dump(), written);
}

TEST_F(ReflectionTest, AMistakeInARecordNamesItsPlace) {
  // The place is the path to the innermost value at fault, with list positions counted from zero;
  // an unknown name is reported at the record that lacks it.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Age": 300})", "Age: 300 does not fit"},
      {R"({"Food": "Stones"})", "Food: Diet has no member \"Stones\"."},
      {R"({"Fins": [{}, {"Length": "long"}]})", "Fins[1].Length: Expected a number."},
      {R"({"Tail": {"Width": 1}})", "Tail: Fin has no field \"Width\"."},
      {R"({"Grounds": {"Meat": [1, 2, 3]}})", "Grounds.Meat: Expected 2 numbers."},
  };
  for (const auto& [json, message] : cases) EXPECT_THAT([&] { ReadFish(json); }, ThrowsWith<FormatError>(message));
}

}  // namespace
}  // namespace Engine
