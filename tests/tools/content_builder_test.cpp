/*
 * Builds a tiny set of content in a temporary folder and checks that it can be opened again, how
 * secrets are made, and what a rebuild may replace. The fixture writes the sources and makes fresh
 * secrets for each test; a test that needs output calls `BuildContent` itself.
 */
#include "pack/content_builder.h"

#include "support/engine_test.h"
#include "support/test_scripts.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

class ContentBuilderTest : public EngineTest {
 protected:
  ContentBuilderTest() {
    Files::Write(sources.ContentFolder / "catalogue.json", R"({"Fish": "fish.svg"} // The only picture.)");
    Files::Write(sources.ContentFolder / "fish.svg", "<svg/>");
    // The module name stands for sea/depth.lua, so getting its 200 back shows that scripts in
    // subfolders are built in.
    Files::Write(sources.ScriptFolder / "main.lua", TestScripts::Main("return require 'sea.depth'").Text);
    Files::Write(sources.ScriptFolder / "sea/depth.lua", "return 200");
    Files::Write(sources.SettingsFile, R"({"product_name": "Reef"})");
    Secrets::Generate(sources.SecretsFile);
  }

  Json ReadBuilt(const char* file) const { return Json::Parse(Files::ReadText(output / file)); }

  // Members are initialised in order of declaration, so `folder` must come first and `root` before
  // the paths made from it.
  TemporaryFolder folder;
  const Path root = folder.Location();
  const ContentSources sources{root / "content", root / "script", root / "settings.json", root / "secrets.json"};
  const Path output = root / "built";
};

TEST_F(ContentBuilderTest, BuildsScriptsThatOpenWithTheBuiltSettingsAlone) {
  BuildContent(sources, output);
  const Json settings = ReadBuilt("settings.json");
  const Json catalogue = ReadBuilt("catalogue.json");
  const Cipher cipher{settings["aes_key"].AsText(), settings["aes_iv"].AsText(), settings["aes_salt"].AsText()};
  const auto open = [&](const char* address) {
    return cipher.Decrypt(Files::ReadBytes(output / catalogue[address].AsText()));
  };

  ScriptDomain domain;
  domain.LoadAssembly(open("Hotfix.dll"), open("Hotfix.pdb"), Base64Decode(settings["script_public_key"].AsText()));
  EXPECT_EQ(TestScripts::RunMain(domain).As<int>(), 200);
  EXPECT_EQ(settings["product_name"], "Reef");
  EXPECT_EQ(catalogue["Fish"], "fish.svg");
  EXPECT_THAT(settings.Dump(), Not(HasSubstr(Base64Encode(Secrets(sources.SecretsFile).SigningKey()))));
}

TEST_F(ContentBuilderTest, SecretsAreMadeOnceAndKeptPrivate) {
  const std::string first = Files::ReadText(sources.SecretsFile);
  // The fixture has made this file already, so a second call must leave it as it is.
  Secrets::Generate(sources.SecretsFile);
  Secrets::Generate(root / "other.json");
  EXPECT_EQ(Files::ReadText(sources.SecretsFile), first);
  EXPECT_NE(Files::ReadText(root / "other.json"), first);
  EXPECT_EQ(fs::status(sources.SecretsFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(ContentBuilderTest, ReplacesOnlyAnEarlierBuildAndOnlyByACompleteOne) {
  BuildContent(sources, output);
  // With the picture gone from the sources, its built copy tells the builds apart: still there
  // after the failed one, gone after the good one.
  fs::remove(sources.ContentFolder / "fish.svg");
  Files::Write(sources.ScriptFolder / "broken.lua", "if");
  EXPECT_THAT([&] { BuildContent(sources, output); }, ThrowsWith("broken.lua:1:"));
  EXPECT_TRUE(fs::exists(output / "fish.svg"));

  fs::remove(sources.ScriptFolder / "broken.lua");
  // The empty name only adds a trailing slash; the path still means the same folder.
  BuildContent(sources, output / "");
  EXPECT_FALSE(fs::exists(output / "fish.svg"));
  // The script folder exists but is no earlier build, so it must be refused.
  EXPECT_THROW(BuildContent(sources, sources.ScriptFolder), IoError);
}

}  // namespace
}  // namespace Pack
