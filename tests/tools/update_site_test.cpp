/*
 * Runs the packing, matching and publishing functions on real files and checks the bytes, records,
 * manifest entries and error texts that come out. The fixture makes a secrets file first, and its
 * helper packs the folder "from" with those secrets. Each test then writes its own small input,
 * calls the function, and reads the result back from disk or expects an exception with a given
 * text.
 */
#include "pack/update_site.h"

#include "engine/core/text.h"
#include "engine/script/signing.h"
#include "sdk/cloud/packs/pack_record.h"
#include "support/engine_test.h"
#include "support/test_site.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

class UpdateSiteTest : public EngineTest {
 protected:
  // The default value of the folder member is set before this body runs, so the path is ready
  // here. GoogleTest makes a new fixture object for each test, so this runs ahead of every one.
  UpdateSiteTest() { Secrets::Generate(folder / "secrets"); }

  void Pack(const std::string& version, const std::string& name) {
    WriteResourcePack(folder / "from", version, Secrets(folder / "secrets"), folder / name);
  }

  Path folder = Paths::PersistentData();
};

TEST_F(UpdateSiteTest, PacksTheSameFilesToTheSameBytesAndRefusesLinksRecordNamesAndBadVersions) {
  Files::Write(folder / "from/art/fish.svg", "fish");
  Pack("1.0.0.2", "first.zip");
  // Moving the file's time back by two days between the packs shows that the time stored in the
  // archive does not come from the file.
  fs::last_write_time(folder / "from/art/fish.svg", fs::file_time_type::clock::now() - 48h);
  Pack("1.0.0.2", "second.zip");
  EXPECT_EQ(Files::ReadBytes(folder / "first.zip"), Files::ReadBytes(folder / "second.zip"));
  // Each part of a version ends at 65535, so 65536 is the first value that must fail.
  EXPECT_THAT([&] { Pack("1.0.0.65536", "third.zip"); }, ThrowsWith<FormatError>("1.0.0.65536"));

  Files::Write(folder / "from/pack.list", "{}");
  EXPECT_THAT([&] { Pack("1.0.0.2", "third.zip"); }, ThrowsWith<IoError>("the name of the record"));
  fs::remove(folder / "from/pack.list");
  // The link points to a regular file inside the folder, so a check that follows links would
  // accept it. The error text holds the path of the refused item, which is where "link" is found.
  fs::create_symlink("art/fish.svg", folder / "from/link");
  EXPECT_THAT([&] { Pack("1.0.0.2", "third.zip"); }, ThrowsWith<IoError>("link"));
}

TEST_F(UpdateSiteTest, HoldsAResourceReleaseToTheVersionAndKindSignedIntoItsPack) {
  Files::Write(folder / "from/art/fish.svg", "fish");
  Pack("1.0.0.3", "pack.zip");
  Secrets::Generate(folder / "other");
  const Secrets secrets(folder / "secrets");
  const Secrets other(folder / "other");
  Release release{.File = folder / "pack.zip"};
  MatchRecord(release, &secrets);
  EXPECT_EQ(release.Version, "1.0.0.3");
  release.Version = "1.0.0.3";
  // With a null key the signature is left out, and kind and version are still compared.
  MatchRecord(release, nullptr);

  FileSet program = Signed("1.0.0.3", {{"art/fish.svg", "fish"}}, secrets);
  // The altered record is signed again below with the right key, so the signature holds and the
  // kind alone is left to be refused.
  const std::string record = Replace(program.at("pack.list"), "resources ", "program ");
  program["pack.list"] = record;
  // Sign gives the text with its signature behind it, so skipping record.size() bytes leaves the
  // part that belongs in "pack.sig".
  program["pack.sig"] = AsText(ByteView(Signing::Sign(AsBytes(record), secrets.SigningKey())).subspan(record.size()));
  WriteZip(folder / "program.zip", program);
  Files::Write(folder / "plain.zip", "fish");

  // Each row breaks one rule and keeps the others. An empty version takes the one in the record,
  // so "another kind" cannot fail on its version, and "another key" asks for the right version so
  // that the signature decides.
  const std::tuple<const char*, Path, const char*, const Secrets*, const char*> cases[] = {
      {"another version", "pack.zip", "1.0.0.4", nullptr, "signed as resources 1.0.0.3, not as resources 1.0.0.4"},
      {"an older version", "pack.zip", "1.0.0.2", &secrets, "not as resources 1.0.0.2"},
      {"another kind", "program.zip", "", &secrets, "signed as program 1.0.0.3"},
      {"another key", "pack.zip", "1.0.0.3", &other, "not signed with the signing key"},
      {"no pack", "plain.zip", "", nullptr, "no resource pack"},
      {"a bad version", "pack.zip", "1.0.3", nullptr, "not a version"},
  };
  for (const auto& [name, file, version, key, reason] : cases) {
    SCOPED_TRACE(name);
    // The release is built anew for each row, because MatchRecord writes the record's version into
    // an empty one.
    release = {.File = folder / file, .Version = version};
    EXPECT_THAT([&] { MatchRecord(release, key); }, ThrowsWith<FormatError>(reason));
  }
}

TEST_F(UpdateSiteTest, ListsAReleaseBesideThatOfTheOtherKindAndRefusesABadVersion) {
  Files::Write(folder / "file", "abc");
  const Secrets secrets(folder / "secrets");
  // The bare values after the version are IsForced and then IsAudit, so this release is under
  // audit and the next one is forced.
  Publish({Release::Kind::Program, folder / "file", "2.0.0.0", false, true}, folder / "site", &secrets);
  Publish({Release::Kind::Resources, folder / "file", "1.0.0.2", true}, folder / "site");
  // The versions have too few parts, a part that is too large, and a path that would lead out of
  // the site if it became part of a file name.
  for (const char* version : {"1.0.0", "1.0.0.65536", "../1.0"}) {
    EXPECT_THROW(Publish({.File = folder / "file", .Version = version}, folder / "site"), FormatError);
  }

  const Json manifest = Json::Parse(Files::ReadText(folder / "site/manifest.json"));
  // The comparison is with the dumped text, so it also fixes the order of the keys. Size and
  // digest are those of the three bytes "abc".
  EXPECT_EQ(manifest["program"].Dump(),
            R"({"version":"2.0.0.0","forced":false,"audit":true,"file":"obel-2.0.0.0.apk","size":3,)"
            R"("sha256":"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"})");
  EXPECT_EQ(Files::ReadText(folder / "site" / manifest["resources"]["file"].AsText()), "abc");
}

TEST_F(UpdateSiteTest, SignsARecordOfTheProgramPackageBesideItAndRefusesToPublishOneUnsigned) {
  Files::Write(folder / "file", "abc");
  const Secrets secrets(folder / "secrets");
  EXPECT_THAT([&] { Publish({Release::Kind::Program, folder / "file", "2.0.0.0"}, folder / "site"); },
              ThrowsWith<FormatError>("only with the secrets"));
  EXPECT_FALSE(fs::exists(folder / "site/manifest.json"));

  Publish({Release::Kind::Program, folder / "file", "2.0.0.0"}, folder / "site", &secrets);
  const std::string record = Files::ReadText(folder / "site/program-2.0.0.0.list");
  // The site keeps text and signature in two files, while Verify takes them joined, with the text
  // first.
  const std::string signedText = record + Files::ReadText(folder / "site/program-2.0.0.0.sig");
  EXPECT_TRUE(Signing::Verify(AsBytes(signedText), Signing::PublicKeyOf(secrets.SigningKey())));
  const Nimbex::PackRecord parsed = Nimbex::PackRecord::Parse(record);
  EXPECT_EQ(parsed.Kind, "program");
  EXPECT_EQ(Nimbex::VersionText(parsed.Version), "2.0.0.0");
  // The record names the package as it is called on the site, not as the source "file".
  EXPECT_THAT(parsed.Files,
              ElementsAre(testing::Pair(
                  "obel-2.0.0.0.apk",
                  Nimbex::PackRecord::File{3, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"})));
}

}  // namespace
}  // namespace Pack
