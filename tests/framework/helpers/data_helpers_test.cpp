/*
 * Tests the helpers for bytes, text, JSON, reflection, random choice, files, processes and the
 * phone. Many checks go to the edges: ranges that overflow, names without a match, a folder copied
 * into itself, output too large for a pipe. The file tests work below Paths::PersistentData().
 */
#include "framework/helpers/byte_helper.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/json_helper.h"
#include "framework/helpers/mobile_helper.h"
#include "framework/helpers/process_helper.h"
#include "framework/helpers/random_helper.h"
#include "framework/helpers/reflection_helpers.h"
#include "framework/helpers/string_helper.h"
#include "framework/numbers/numeric_component.h"
#include "standins/java/java_standins.h"
#include "support/engine_test.h"

namespace ObelModel {
namespace {

struct Tally : Object {
  std::vector<int> Counts;
  // Left out of Describe and so out of the JSON; a clone can get it only from its own EndInit,
  // which has to run after Counts is filled.
  size_t CountAtEndInit = 0;

  void EndInit() override { CountAtEndInit = Counts.size(); }

  static void Describe(TypeBuilder<Tally>& type) { type.Base<Object>().Field("Counts", &Tally::Counts); }
};

using DataHelpersTest = EngineTest;

TEST_F(DataHelpersTest, BytesAndTexts) {
  Bytes bytes = StringHelper::HexToBytes("0aFF00000000");
  // The lowest byte goes first: 0x01020304 at offset 2 gives 04 03 02 01. The two-byte write at 5
  // would need a seventh byte, and it throws without changing the last 01.
  ByteHelper::WriteTo(bytes, 2, 0x01020304u);
  EXPECT_THROW(ByteHelper::WriteTo(bytes, 5, int16_t{-1}), IndexOutOfRangeError);
  EXPECT_EQ(ByteHelper::ToHex(bytes), "0AFF04030201");
  EXPECT_EQ(ByteHelper::Utf8ToStr(bytes, 0, 2), "\n\uFFFD");
  // 1 + INT32_MAX does not fit in 32 bits, so a check of the wrapped sum would let this range
  // through.
  EXPECT_THROW(ByteHelper::ToHex(bytes, 1, INT32_MAX), IndexOutOfRangeError);
  EXPECT_THAT([] { StringHelper::HexToBytes("abc"); }, ThrowsWith("odd number of digits: abc"));
  EXPECT_THROW(StringHelper::HexToBytes("0g"), FormatError);

  // Red is capped at FF, 0.5 rounds up to 80, and the alpha is left out.
  EXPECT_EQ(StringHelper::WithColor(2.5f, Color{2, 0.5f, 0, 0}), "<color=#FF8000>2.5</color>");
  EXPECT_EQ(StringHelper::ListToString<int>({1, 2}), "1,2,");
}

TEST_F(DataHelpersTest, ACloneGoesThroughJsonAndEndInit) {
  const auto tally = New<Tally>();
  tally->Counts = {4, 5};
  EXPECT_EQ(JsonHelper::ToJson(tally), R"({"Counts":[4,5]})");
  EXPECT_EQ(JsonHelper::Clone(tally)->CountAtEndInit, 2u);
}

TEST_F(DataHelpersTest, EnumerationsAndMethodsByReflection) {
  EXPECT_EQ(EnumHelper::EnumIndex<NumericType>(10000), 3);
  EXPECT_EQ(EnumHelper::EnumIndex<NumericType>(7), -1);
  EXPECT_EQ(EnumHelper::FromString<NumericType>("Hp"), NumericType::Hp);
  EXPECT_EQ(EnumHelper::FromString<NumericType>("hp"), NumericType{});

  const MethodInfo& randomNumber = *TypeOf<RandomHelper>().FindMethod("RandomNumber", 2);
  MethodInfoHelper::Run(randomNumber, Value::Of(1), {Value::Of(2)});
  EXPECT_THROW(MethodInfoHelper::Run(randomNumber, Value::Of(2), {Value::Of(1)}), ArgumentOutOfRangeError);
}

TEST_F(DataHelpersTest, AWeightedChoiceFollowsWeightsOfAnySize) {
  std::array<int, 3> picks{};
  // The weights add up to 2.8 billion, more than an int holds. Three quarters of 4000 picks make
  // 3000, and the 120 allowed is over four standard deviations of about 27.
  for (int i = 0; i < 4000; ++i) ++picks.at(RandomHelper::RandomList({{2'100'000'000, 0, 700'000'000}}));
  EXPECT_NEAR(picks[0], 3000, 120);
  EXPECT_EQ(picks[1], 0);
  EXPECT_EQ(RandomHelper::RandomList(std::vector<int>()), 0);
  EXPECT_THAT([] { RandomHelper::RandomList(std::nullopt); }, ThrowsWith("Random List is null!"));
}

TEST_F(DataHelpersTest, AFolderIsCopiedAnywhereButIntoItself) {
  const Path root = Paths::PersistentData();
  Files::Write(root / "b/inner/deep.txt", "abc");
  Files::Write(root / "b/top.txt", "");
  Files::Write(root / "bc/inner/deep.txt", "older");
  std::filesystem::create_directory_symlink(root / "b", root / "link");
  // Each target is taken as b or a folder inside it, despite a trailing slash, other case, a ".."
  // step or a link. Comparing the start of the plain text would miss some of them and wrongly
  // refuse bc.
  for (const char* target : {"b", "b/", "B/sub", "bc/../b/inner", "link/sub"}) {
    EXPECT_THAT([&] { FileHelper::CopyDirectory(root / "b", root / target); }, ThrowsWith("父目录不能拷贝到子目录！"))
        << target;
  }

  FileHelper::CopyDirectory(root / "b", root / "bc");
  FileHelper::CleanDirectory(root / "b");
  EXPECT_TRUE(std::filesystem::is_empty(root / "b"));
  std::vector<std::string> files;
  FileHelper::GetAllFiles(files, root / "bc");
  ASSERT_THAT(files, ElementsAre(root / "bc/top.txt", root / "bc/inner/deep.txt"));
  // This is the digest of "abc", so the copy replaced the file that said "older".
  EXPECT_EQ(MD5Helper::FileMD5(files[1]), "900150983cd24fb0d6963f7d28e17f72");
  for (const char* unreadable : {"none", "bc"}) EXPECT_THROW(MD5Helper::FileMD5(root / unreadable), IoError);
}

TEST_F(DataHelpersTest, AProgramRunsWithoutAShellAndMayWriteAnyAmount) {
  // printf repeats its format for each argument, so the brackets show how the line was split: "a
  // b" stays whole, "" is an empty argument, and ; and $HOME arrive as plain text.
  EXPECT_EQ(ProcessHelper::Run("printf", R"([%s] "a b" "" \"c; $HOME)", ".", true)->StandardOutput(),
            R"([a b][]["c;][$HOME])");
  EXPECT_EQ(ProcessHelper::Run("pwd", "", "/", true)->StandardOutput(), "/\n");

  // Fills standard error before standard output. Reading output to its end first would block for
  // ever, since a pipe holds far less than a million bytes.
  const auto talker =
      ProcessHelper::Run("sh", R"(-c "head -c 1000000 /dev/zero >&2; head -c 1000000 /dev/zero")", ".", true);
  EXPECT_EQ(talker->StandardOutput().size() + talker->StandardError().size(), 2'000'000u);
}

TEST_F(DataHelpersTest, AFailedProgramIsReportedWithItsOutput) {
  EXPECT_THAT([] { ProcessHelper::Run("no-such-program", "-x", "/"); },
              ThrowsWith("dir: /, command: no-such-program -x"));
  EXPECT_THAT([] { ProcessHelper::Run("sh", R"(-c "printf out; printf err >&2; exit 3")", "/", true); },
              testing::Throws<Error>(testing::ResultOf(&ErrorSummary, HasSubstr("out err"))));
}

TEST_F(DataHelpersTest, ThePhoneAnswersWithAndWithoutAnActivity) {
  // With no Java classes registered yet, the text is dropped without an error and the carrier
  // falls back to the word for "other".
  MobileHelper::CopyText2Clipboard("lost");
  EXPECT_EQ(MobileHelper::GetMobileCarrier(), "其他");

  StandIns::RegisterJavaClasses();
  MobileHelper::CopyText2Clipboard("kept");
  EXPECT_EQ(Files::ReadText(Paths::PersistentData() / "clipboard.txt"), "kept");
  EXPECT_EQ(MobileHelper::GetNetworkType(), "WIFI");
  EXPECT_EQ(MobileHelper::GetDCIMPath(), Paths::PersistentData() / "DCIM");
}

}  // namespace
}  // namespace ObelModel
