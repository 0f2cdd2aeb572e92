/*
 * Checks text formatting and parsing, UTF-8, Base64, digests and JSON through their public calls,
 * with no engine running. Good input is compared with exact output. Malformed input must throw
 * FormatError, except in TryParse, which answers with an empty result, and DecodeUtf8, which
 * repairs the text.
 */
#include "engine/core/text.h"

#include "engine/core/digest.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// The gap in the values leaves Era{9} without a name, so formatting it must fall back to the
// number.
enum class Era { Cambrian, Devonian = 4 };
OBEL_ENUM(Era, Cambrian, Devonian);

TEST(Format, WritesEachKindOfArgument) {
  // At F1, -0.04 rounds to zero and must drop its sign. At F0, 2.5 gives 3, not the even 2.
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1}{0}{1}", "a", 7), "7a7"},
      {Format("{{{0}}}", true), "{True}"},
      {Format("{0} {1} {2}", 0.1f, 2.0, UINT64_MAX), "0.1 2 18446744073709551615"},
      {Format("{0} {1}", Era::Devonian, Era{9}), "Devonian 9"},
      {Format("{0:F2}% {1:F1} {2:F0}", 12.5f, -0.04, 2.5), "12.50% 0.0 3"},
      {Format("{0:0.0} {1:00} {2:0.##}", 2.861f, -5, 1.5), "2.9 -05 1.5"},
      {Format("{0:D3} {1:X2} {1:x2}", 7, uint8_t{10}), "007 0A 0a"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesMalformedFormats) {
  // Only argument 0 is passed, so "{1}" is well formed but names nothing.
  for (const char* format : {"{1}", "{", "}", "{0", "{}", "{x}", "{0:Q}", "{0:F999999}"}) {
    EXPECT_THROW(Format(format, 1), FormatError) << format;
  }
}

TEST(Text, ParsesOnlyWholeTextsThatFit) {
  EXPECT_EQ(TryParse<int>(" +12 "), 12);
  // 2147483648 is one more than the largest 32-bit int.
  for (const char* text : {"", "1x", "+-1", "1.0", "2147483648"}) EXPECT_FALSE(TryParse<int>(text)) << text;
}

TEST(Text, DecodesDamagedUtf8WithoutLosingTheRest) {
  // E5 opens a three-byte sequence that x cannot continue, so one replacement character stands for
  // it and x survives.
  EXPECT_EQ(DecodeUtf8("三\xE5x"), U"三\uFFFDx");
  EXPECT_EQ(EncodeUtf8(U"三叶虫 a"), "三叶虫 a");
}

TEST(Base64, RoundTripsAndRefusesWhatIsNotBase64) {
  for (const auto& [plain, encoded] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
    EXPECT_EQ(AsText(Base64Decode(encoded)), plain);
  }
  // In turn: padding missing, too few digits, data after the padding, a character of the URL-safe
  // alphabet, and padding alone.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9-", "===="})
    EXPECT_THROW(Base64Decode(text), FormatError) << text;
}

TEST(Digest, MatchesAKnownAnswerWhenFedInPieces) {
  EXPECT_EQ(HexEncode(Digest(Digest::Algorithm::Sha1).Add(AsBytes("a")).Add(AsBytes("bc")).Finish()),
            "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Json, KeepsOrderAndLargeNumbers) {
  // The last number is 2^64 - 1, which a double could not hold exactly.
  const std::string text = R"({"z":[1,-2,0.5,18446744073709551615],"a":{"三":null,"t":true}})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_EQ(Json("三").Dump(Json::Escape::NonAscii), R"("\u4e09")");
}

TEST(Json, NamesThePlaceOfAMistakeButNotTheText) {
  EXPECT_THAT([] { Json::Parse("{\n  \"token\": \"secret\" x}"); },
              testing::ThrowsMessage<FormatError>("The JSON is malformed at line 2, column 21."));
  EXPECT_THAT([] { Json::Parse(std::string(100000, '[')); }, ThrowsWith<FormatError>("too deeply"));
}

}  // namespace
}  // namespace Engine
