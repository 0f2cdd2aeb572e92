/*
 * Pins down the byte format that records, writer and reader share: numbers in big-endian order,
 * and a 32-bit count before texts, byte runs, lists and dictionaries. One-field records let a test
 * write a value as hex, decode it again and see what short or damaged input leaves in the field. A
 * failed encode or decode shows as an empty optional or false, not as an exception.
 */
#include "sdk/cloud/cloud_test.h"
#include "sdk/cloud/records/record.h"

namespace Nimbex {
namespace {

enum class Shade : int32_t { None, Dark };

/// A record of one field.
template <class T>
struct Holder : ZentorBufferBase {
  explicit Holder(T field = {}) : Field(std::move(field)) {}

  T Field;

  OBEL_RECORD(Field);
};

/// A record whose first field is a header, as the records that share a base have.
struct Headed : ZentorBufferBase {
  Headed(int16_t kind = 0, int16_t size = 0) : Kind(kind), Size(size) {}

  int16_t Kind;
  int16_t Size;

  OBEL_RECORD_HEADER(Kind);
  OBEL_RECORD(Size);
  bool operator==(const Headed& other) const { return Kind == other.Kind && Size == other.Size; }
};

using Texts = std::vector<std::string>;
using Dictionary = std::map<std::string, int16_t>;

template <class T>
void ExpectWire(T value, std::string_view hex) {
  SCOPED_TRACE(hex);
  EXPECT_EQ(Holder(value).Encode(), Hex(hex));
  Holder<T> decoded;
  EXPECT_TRUE(decoded.Decode(Hex(hex)));
  EXPECT_EQ(decoded.Field, value);
}

/// What a field that held `before` holds after reading the bytes; nothing when they do not decode.
template <class T>
std::optional<T> After(T before, std::string_view hex) {
  Holder<T> holder(before);
  return holder.Decode(Hex(hex)) ? std::optional(holder.Field) : std::nullopt;
}

TEST(RecordFormatTest, EachKindOfFieldHasItsBytes) {
  ExpectWire(true, "01");
  ExpectWire<uint8_t>(200, "C8");
  ExpectWire<int16_t>(258, "0102");
  ExpectWire<int32_t>(258, "00000102");
  ExpectWire<int32_t>(-2, "FFFFFFFE");
  ExpectWire<uint64_t>(0x8102030405060708, "8102030405060708");
  ExpectWire(Shade::Dark, "00000001");
  // The length counts UTF-8 bytes, not characters: 1 for the first and 3 for the second make 4.
  ExpectWire<std::string>("a鱼", "00000004 61E9B1BC");
  ExpectWire<std::string>("", "00000000");
  ExpectWire(Bytes{0, 9}, "00000002 0009");
  ExpectWire(Texts{"a", "bc", ""}, "00000003 00000001 61 00000002 6263 00000000");
  ExpectWire(Dictionary{{"k", 1}}, "00000001 00000001 6B 0001");
  // A record in a list or an optional is read without a look-up of its class, and still with its header.
  ExpectWire(std::vector<Headed>{{1, 2}, {3, 4}}, "00000002 0001 0002 0003 0004");
  // No mark of presence precedes the value; its fields follow at once.
  ExpectWire(std::optional<Headed>({5, 6}), "0005 0006");
}

TEST(RecordFormatTest, TheEndOfTheBytesAndACountBelowOneKeepSomeKindsAndClearOthers) {
  // At the end of the bytes a number keeps its value, while a bool and an enum go back to zero.
  EXPECT_EQ(After(5, ""), 5);
  EXPECT_EQ(After(true, ""), false);
  EXPECT_EQ(After(Shade::Dark, ""), Shade::None);
  // No bytes, a count of 0 and a count of -1 act alike: texts, byte runs and dictionaries stay,
  // lists are emptied.
  for (const char* hex : {"", "00000000", "FFFFFFFF"}) {
    SCOPED_TRACE(hex);
    EXPECT_EQ(After<std::string>("old", hex), "old");
    EXPECT_EQ(After(Bytes{1}, hex), Bytes{1});
    EXPECT_EQ(After(Dictionary{{"k", 1}}, hex), (Dictionary{{"k", 1}}));
    EXPECT_EQ(After(Texts{"old"}, hex), Texts());
  }
  // Where there is a count, what was there before goes.
  EXPECT_EQ(After(Dictionary{{"k", 1}}, "00000001 00000001 6A 0002"), (Dictionary{{"j", 2}}));
  EXPECT_EQ(After(Texts{"old", "older"}, "00000001 00000001 61"), Texts{"a"});
}

TEST(RecordFormatTest, DamagedBytesFail) {
  // The optional itself is tested, so false means that decoding failed, not that a 0 was read.
  EXPECT_FALSE(After(0, "000001"));
  EXPECT_FALSE(After<std::string>("", "00000003 6162"));
  EXPECT_FALSE(After(Texts(), "7FFFFFFF"));
  EXPECT_FALSE(After(Texts(), "00000005 00000000"));
  EXPECT_FALSE(After(Dictionary(), "7FFFFFFF 00000001 6B 0001"));
  // The key "k" comes twice, and a duplicate fails the whole dictionary.
  EXPECT_FALSE(After(Dictionary(), "00000002 00000001 6B 0001 00000001 6B 0002"));

  // A list keeps the elements read before the damaged one, and only those.
  Holder<Texts> list({"old"});
  EXPECT_FALSE(list.Decode(Hex("00000002 00000001 61 00000003 62")));
  EXPECT_EQ(list.Field, Texts{"a"});
}

TEST(RecordFormatTest, ANestedRecordsFailureFailsTheOuterOne) {
  EXPECT_FALSE(Holder<std::optional<Holder<int32_t>>>().Decode(Hex("0000")));

  struct Overlong : Holder<Texts> {
    // Asks for 1 element of an empty list, which makes the inner encoding fail.
    void WriteTo(ZentorBufferWriter& writer) const override { writer.Write(Field, 1); }
  };
  EXPECT_FALSE(Holder<Overlong>().Encode());
}

TEST(RecordFormatTest, RecordsFollowEachOtherInOneBuffer) {
  ZentorBufferWriter writer(1);
  EXPECT_TRUE(Holder<int16_t>(1).Encode(writer));
  EXPECT_TRUE(Holder<std::string>("a").Encode(writer));

  Bytes bytes(6);
  // The records take 2 bytes and 4 + 1, so 7 in all, and room for 6 gives -1.
  EXPECT_EQ(writer.GetBufferData(bytes), -1);
  bytes.resize(7);
  EXPECT_EQ(writer.GetBufferData(bytes), 7);

  ZentorBufferReader reader(bytes);
  Holder<std::string> second;
  EXPECT_TRUE(Holder<int16_t>().Decode(reader) && second.Decode(reader) && reader.IsEof());
  EXPECT_EQ(second.Field, "a");
}

TEST(RecordFormatTest, ReadArraySkipsARunThatLeavesNoRoomToSpare) {
  const Bytes bytes = Hex("00000003 010203 00000002 0405");
  ZentorBufferReader reader(bytes);
  Bytes room(3);
  // A run of 3 does not go into room for 3: at least one byte must stay free. The reader still
  // moves past it, so the next call finds the run of 2, and the final 00 shows that nothing of the
  // first run was copied.
  EXPECT_EQ(reader.ReadArray(room), 0);
  EXPECT_EQ(reader.ReadArray(room), 2);
  EXPECT_EQ(room, Hex("040500"));
}

TEST(RecordFormatTest, MarkedPairsInAByteTextAreCharactersOfTheirOwn) {
  // E9 before 61 is not valid UTF-8, but after the mark 14 it stands for é, and the mark stays in
  // the text. The 00 after the second mark ends the text, so 62 is dropped.
  EXPECT_EQ(ByteConverter::Bytes2String(Hex("E9B1BC 14E9 61 14 00 62")),
            "鱼\x14é"
            "a\x14");
}

}  // namespace
}  // namespace Nimbex
