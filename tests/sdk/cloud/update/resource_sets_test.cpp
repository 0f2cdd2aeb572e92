#include "sdk/cloud/update/sets/resource_sets.h"

#include "engine/core/text.h"
#include "engine/script/signing.h"
#include "support/engine_test.h"
#include "support/test_site.h"

namespace Nimbex {
namespace {

using namespace Engine;
namespace fs = std::filesystem;
using Refusal = ResourceSets::Refusal;

const FileSet Files = {{"catalogue.json", "{}"}, {"art/sea.png", std::string(5000, 's')}};

class ResourceSetsTest : public EngineTest {
 protected:
  ResourceSetsTest() { Pack::Secrets::Generate(secretsFile); }

  ResourceSets Sets() const { return {root, Signing::PublicKeyOf(Secrets().SigningKey())}; }
  Pack::Secrets Secrets() const { return Pack::Secrets(secretsFile); }

  /// A set as the updater leaves it.
  Path Install(const std::string& version, const FileSet& files) {
    const Path folder = Paths::PersistentData() / "installed" / version;
    fs::remove_all(folder);
    for (const auto& [name, text] : files) Engine::Files::Write(folder / name, text);
    return folder;
  }
  Path Install(const std::string& version) { return Install(version, Signed(version, Files, Secrets())); }

  static FileSet Without(FileSet files, const std::string& name) {
    files.erase(name);
    return files;
  }
  static FileSet With(FileSet files, const std::string& name, std::string text) {
    files[name] = std::move(text);
    return files;
  }

  Path root = Paths::PersistentData() / "sets";
  Path secretsFile = Paths::PersistentData() / "secrets";
};

TEST_F(ResourceSetsTest, TakesOnlyASetThatItsSignedRecordDescribesWholeAndAsOffered) {
  const FileSet good = Signed("1.0.0.3", Files, Secrets());
  Pack::Secrets::Generate(Paths::PersistentData() / "other");
  std::string changed = Files.at("art/sea.png");
  changed[100] = 't';
  ResourceSets sets = Sets();
  sets.Adopt(Install("1.0.0.2"), "1.0.0.2");
  sets.ConfirmTrial();

  const std::tuple<const char*, FileSet, const char*, const char*> cases[] = {
      {"a file that it does not name", With(good, "art/more.png", ""), "1.0.0.3", "does not name art/more.png"},
      {"a changed file", With(good, "art/sea.png", changed), "1.0.0.3", "art/sea.png is not the file"},
      {"a longer file", With(good, "catalogue.json", "{ }"), "1.0.0.3", "catalogue.json is not the file"},
      {"a missing file", Without(good, "catalogue.json"), "1.0.0.3", "missing"},
      {"no signature", Without(good, "pack.sig"), "1.0.0.3", "pack.sig"},
      {"another key", Signed("1.0.0.3", Files, Pack::Secrets(Paths::PersistentData() / "other")), "1.0.0.3",
       "signature"},
      {"a record that was changed", With(good, "pack.list", Replace(good.at("pack.list"), "1.0.0.3", "1.0.0.9")),
       "1.0.0.9", "signature"},
      {"another version than offered", good, "1.0.0.4", "not the offered resources 1.0.0.4"},
      {"the version in use", Signed("1.0.0.2", Files, Secrets()), "1.0.0.2", "not to be taken"},
      {"an older version", Signed("1.0.0.1", Files, Secrets()), "1.0.0.1", "not to be taken"},
  };
  for (const auto& [name, files, offered, reason] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THAT([&] { sets.Adopt(Install(offered, files), offered); }, ThrowsWith<Refusal>(reason));
    EXPECT_EQ(ResourcesInUse(sets), Files);
    EXPECT_EQ(sets.VersionInUse(), "1.0.0.2");
  }

  const Path installed = Install("1.0.0.3", good);
  EXPECT_EQ(sets.Adopt(installed, "1.0.0.3"), "1.0.0.3");
  EXPECT_FALSE(fs::exists(installed));
  EXPECT_EQ(sets.VersionInUse(), "1.0.0.3");
  EXPECT_TRUE(sets.IsOnTrial());
}

TEST_F(ResourceSetsTest, GoesBackToTheLastGoodSetOnlyAfterAStartOnTrialAndRemembersTheFailure) {
  ResourceSets sets = Sets();
  EXPECT_FALSE(sets.BeginLaunch());
  EXPECT_FALSE(sets.StartGame());
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  sets.StartGame();
  sets.ConfirmTrial();
  const Path good = sets.InUse().value().Folder;

  sets.Adopt(Install("1.0.0.3"), "1.0.0.3");
  EXPECT_FALSE(Sets().BeginLaunch());  // Killed before the game started: the next launch starts it.
  sets = Sets();
  EXPECT_EQ(sets.StartGame().value().Version, "1.0.0.3");

  sets = Sets();
  EXPECT_TRUE(sets.BeginLaunch());
  EXPECT_EQ(sets.InUse().value().Folder, good);
  EXPECT_EQ(ResourcesInUse(sets), Files);
  EXPECT_EQ(std::vector(fs::directory_iterator(root), {}).size(), 2u);

  sets = Sets();
  EXPECT_TRUE(sets.HasFailed("1.0.0.3"));
  EXPECT_THAT([&] { sets.Adopt(Install("1.0.0.3"), "1.0.0.3"); }, ThrowsWith<Refusal>("not to be taken"));
  EXPECT_EQ(sets.Adopt(Install("1.0.0.4"), "1.0.0.4"), "1.0.0.4");
  sets.StartGame();
  sets.ConfirmTrial();
  EXPECT_FALSE(Sets().BeginLaunch());
  EXPECT_EQ(Sets().VersionInUse(), "1.0.0.4");
  EXPECT_FALSE(fs::exists(good));
}

TEST_F(ResourceSetsTest, AStateThatCannotBeWrittenLeavesTheSetsThatItNames) {
  ResourceSets sets = Sets();
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  sets.StartGame();
  sets.ConfirmTrial();
  const Path good = sets.InUse().value().Folder;
  sets.Adopt(Install("1.0.0.3"), "1.0.0.3");
  sets.StartGame();

  // A folder in the state's place makes the next write fail, as a process that dies while it writes would.
  const std::string state = Engine::Files::ReadText(root / "state.json");
  fs::remove(root / "state.json");
  Engine::Files::Write(root / "state.json" / "in-the-way", "");
  EXPECT_THROW(sets.ConfirmTrial(), IoError);
  fs::remove_all(root / "state.json");
  Engine::Files::Write(root / "state.json", state);

  sets = Sets();
  EXPECT_TRUE(sets.BeginLaunch());
  EXPECT_EQ(sets.InUse().value().Folder, good);
  EXPECT_EQ(ResourcesInUse(sets), Files);
}

TEST_F(ResourceSetsTest, AStartChecksTheRecordAndTheSizesButReadsNoOtherFile) {
  /// The files of the set that a later start opens, if it opens one.
  const auto damage = [&](const std::function<void(const Path&)>& change) {
    fs::remove_all(root);
    ResourceSets sets = Sets();
    sets.Adopt(Install("1.0.0.2"), std::nullopt);
    sets.ConfirmTrial();
    change(sets.InUse().value().Folder);
    const std::optional<ResourceSets::Set> inUse = Sets().InUse();
    return inUse ? std::optional(inUse->Files) : std::nullopt;
  };
  const std::set<std::string, std::less<>> named = {"art/sea.png", "catalogue.json"};
  EXPECT_EQ(damage([](const Path&) {}), named);
  EXPECT_EQ(damage([](const Path& set) { Engine::Files::Write(set / "art/sea.png", std::string(5000, 'x')); }), named);
  // A file that the record does not name is no part of the set, so it does not spoil it.
  EXPECT_EQ(damage([](const Path& set) { Engine::Files::Write(set / "extra.json", "{}"); }), named);
  EXPECT_FALSE(damage([](const Path& set) { Engine::Files::Write(set / "art/sea.png", "short"); }));
  EXPECT_FALSE(damage([](const Path& set) { fs::remove(set / "catalogue.json"); }));
  EXPECT_FALSE(damage([](const Path& set) {
    fs::rename(set / "art/sea.png", set / "sea.png");
    fs::create_symlink(set / "sea.png", set / "art/sea.png");
  }));
  EXPECT_FALSE(damage([](const Path& set) { Engine::Files::Append(set / "pack.list", " "); }));
  EXPECT_FALSE(damage([](const Path& set) {
    fs::copy_file(set / "catalogue.json", set / "pack.list", fs::copy_options::overwrite_existing);
  }));
}

}  // namespace
}  // namespace Nimbex
