/*
 * Follows sets of resources from installation through trial to confirmation or failure, across
 * restarts, damage and a second process. Adopt checks an installed folder against its signed
 * record and moves it under the root, where it is in use on trial. StartGame marks a start, and
 * ConfirmTrial, PauseTrial or FailTrial says how it went; BeginLaunch, called first at the next
 * launch, judges starts that were cut off and sweeps up folders. What must outlast a launch lies
 * in a state file with a copy beside it, so the tests open new objects on the same root to see
 * what was really written.
 */
#include "sdk/cloud/update/sets/resource_sets.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/script/signing.h"
#include "support/engine_test.h"
#include "support/test_site.h"

namespace Nimbex {
namespace {

using namespace Engine;
namespace fs = std::filesystem;
using Refusal = ResourceSets::Refusal;

// The sizes matter: tests change a file while keeping its 5000 or 2 bytes to get past a size
// check, or change the size to be caught by it.
const FileSet Files = {{"catalogue.json", "{}"}, {"art/sea.png", std::string(5000, 's')}};

class ResourceSetsTest : public EngineTest {
 protected:
  ResourceSetsTest() { Pack::Secrets::Generate(secretsFile); }

  // A new object knows what is on the disk and nothing else, so it plays the part of the next
  // launch.
  ResourceSets Sets() const { return {root, Signing::PublicKeyOf(Secrets().SigningKey())}; }
  Pack::Secrets Secrets() const { return Pack::Secrets(secretsFile); }

  /// A set as the updater leaves it.
  Path Install(const std::string& version, const FileSet& files) {
    const Path folder = Paths::PersistentData() / "installed" / version;
    // Clears what an earlier installation of this version left, or its files would count as ones
    // that the record does not name.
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
  // Keeps the length of 5000, so the content alone can give the change away.
  changed[100] = 't';
  ResourceSets sets = Sets();
  // Gives the refusals something to leave untouched, and a version in use against which equal and
  // older ones are turned down.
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
    const Path installed = Install(offered, files);
    EXPECT_THAT([&] { sets.Adopt(installed, offered); }, ThrowsWith<Refusal>(reason));
    // A refused folder is removed as well, so the caller has nothing to clean up after either
    // outcome.
    EXPECT_FALSE(fs::exists(installed));
    EXPECT_EQ(ResourcesInUse(sets), Files);
    EXPECT_EQ(sets.VersionInUse(), "1.0.0.2");
  }

  const Path installed = Install("1.0.0.3", good);
  EXPECT_EQ(sets.Adopt(installed, "1.0.0.3"), "1.0.0.3");
  EXPECT_FALSE(fs::exists(installed));
  EXPECT_EQ(sets.VersionInUse(), "1.0.0.3");
  EXPECT_TRUE(sets.IsOnTrial());
}

TEST_F(ResourceSetsTest, ATrialFailsOnTheRoadAtOnceAfterThreeCutStartsAndNeverOnAQuit) {
  ResourceSets sets = Sets();
  EXPECT_FALSE(sets.BeginLaunch());
  EXPECT_FALSE(sets.StartGame());
  // Without an offered version there is none to compare with, and the set is taken by its record
  // alone.
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  sets.StartGame();
  sets.ConfirmTrial();
  const Path good = sets.InUse().value().Folder;

  // Killed before the game started, and then quit at any point: no start is spent.
  sets.Adopt(Install("1.0.0.3"), "1.0.0.3");
  for (int start = 0; start < 5; ++start) {
    sets = Sets();
    EXPECT_FALSE(sets.BeginLaunch());
    EXPECT_EQ(sets.StartGame().value().Version, "1.0.0.3");
    // Takes the start off the count. Without this, StartGame would leave a start that the next
    // launch sees as cut off, as in the loop below.
    sets.PauseTrial();
  }
  // Cut off twice and then confirmed.
  for (uint32_t cut = 1; cut < ResourceSets::MostCutStarts; ++cut) {
    sets = Sets();
    sets.StartGame();
    // Starts below the limit are forgiven: with a limit of three, the launches after the first and
    // second cut still keep the trial.
    EXPECT_FALSE(Sets().BeginLaunch());
  }
  sets = Sets();
  sets.StartGame();
  sets.ConfirmTrial();
  EXPECT_EQ(Sets().VersionInUse(), "1.0.0.3");
  // The earlier good set is kept as the way back while the trial runs, and it goes once the trial
  // is confirmed.
  EXPECT_FALSE(fs::exists(good));

  // Cut off as often as it may be.
  const Path confirmed = sets.InUse().value().Folder;
  sets.Adopt(Install("1.0.0.4"), "1.0.0.4");
  for (uint32_t cut = 1; cut <= ResourceSets::MostCutStarts; ++cut) {
    sets = Sets();
    sets.StartGame();
    // BeginLaunch returns true at the launch that gives the trial up. With a limit of three the
    // answers are false, false, true.
    EXPECT_EQ(Sets().BeginLaunch(), cut == ResourceSets::MostCutStarts);
  }
  sets = Sets();
  EXPECT_EQ(sets.InUse().value().Folder, confirmed);
  EXPECT_TRUE(sets.HasFailed("1.0.0.4"));
  // A failed version is remembered, so the same offer cannot bring it back.
  EXPECT_THAT([&] { sets.Adopt(Install("1.0.0.4"), "1.0.0.4"); }, ThrowsWith<Refusal>("not to be taken"));

  // Failed on the road: the game may still read the set until the next launch.
  sets.Adopt(Install("1.0.0.5"), "1.0.0.5");
  sets.StartGame();
  const Path failed = sets.InUse().value().Folder;
  sets.FailTrial();
  EXPECT_TRUE(fs::exists(failed));
  sets = Sets();
  EXPECT_TRUE(sets.HasFailed("1.0.0.5"));
  // The failure was recorded in the launch before, so this one has no trial to give up and returns
  // false. It does remove the folder.
  EXPECT_FALSE(sets.BeginLaunch());
  EXPECT_FALSE(fs::exists(failed));
  EXPECT_EQ(sets.InUse().value().Folder, confirmed);
  EXPECT_EQ(ResourcesInUse(sets), Files);
}

TEST_F(ResourceSetsTest, AConfirmationThatCannotBeWrittenIsMadeAtALaterStart) {
  ResourceSets sets = Sets();
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  sets.StartGame();
  sets.ConfirmTrial();
  const Path good = sets.InUse().value().Folder;
  sets.Adopt(Install("1.0.0.3"), "1.0.0.3");
  sets.StartGame();

  // A folder in the state's place makes the next write fail, as a full disk would.
  const std::string state = Engine::Files::ReadText(root / "state.json");
  fs::remove(root / "state.json");
  Engine::Files::Write(root / "state.json" / "in-the-way", "");
  EXPECT_THROW(sets.ConfirmTrial(), IoError);
  fs::remove_all(root / "state.json");
  // Puts back the state from before the confirmation, in which the trial has one start that was
  // not concluded.
  Engine::Files::Write(root / "state.json", state);

  sets = Sets();
  EXPECT_FALSE(sets.BeginLaunch());
  EXPECT_EQ(sets.StartGame().value().Version, "1.0.0.3");
  sets.ConfirmTrial();
  // Asked of new objects, which shows that the second confirmation reached the disk and not just
  // the memory.
  EXPECT_FALSE(Sets().IsOnTrial());
  EXPECT_EQ(Sets().VersionInUse(), "1.0.0.3");
  EXPECT_FALSE(fs::exists(good));
}

TEST_F(ResourceSetsTest, ADamagedStateIsReadFromItsCopyAndOneThatNamesAnotherFolderIsNotFollowed) {
  ResourceSets sets = Sets();
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  sets.StartGame();
  sets.ConfirmTrial();
  sets.Adopt(Install("1.0.0.3"), "1.0.0.3");
  sets.StartGame();
  sets.FailTrial();
  const std::string state = Engine::Files::ReadText(root / "state.json");

  const std::pair<const char*, std::string> damaged[] = {
      {"torn", state.substr(0, state.size() / 2)},
      {"a version changed", Replace(state, "1.0.0.3", "1.0.0.1")},
      {"emptied", ""},
  };
  for (const auto& [name, text] : damaged) {
    SCOPED_TRACE(name);
    Engine::Files::Write(root / "state.json", text);
    sets = Sets();
    EXPECT_TRUE(sets.HasFailed("1.0.0.3"));
    EXPECT_EQ(sets.VersionInUse(), "1.0.0.2");
  }
  // With both files damaged nothing is known any more, and the sets open as if new instead of
  // throwing.
  Engine::Files::Write(root / "state.copy.json", "{");
  EXPECT_FALSE(Sets().HasFailed("1.0.0.3"));
  Engine::Files::Write(root / "state.json", state);

  // A state that the client did not write, here one from before states were sealed: what it names outside "sets",
  // or "sets" itself, is neither read nor removed when it is let go.
  const ResourceSets::Set inUse = Sets().InUse().value();
  const Path outside = Paths::PersistentData() / "outside";
  fs::copy(inUse.Folder, outside, fs::copy_options::recursive);
  Engine::Files::Write(outside / "keep.txt", "mine");
  const Json good = Json::Parse(state)["good"];
  // Joined to the root, an absolute path replaces it and an empty one or "." stays at the root
  // itself. The last name starts like a set's folder and climbs out after that, so a look at its
  // beginning is not enough.
  for (const std::string& folder : {std::string("../outside"), outside.string(), std::string(), std::string("."),
                                    std::string("set-abc/../../outside")}) {
    SCOPED_TRACE(folder);
    // Carries the record of the real set, so that a mismatch there is not what turns the entry
    // down.
    const Json::Object entry = {
        {"folder", folder}, {"version", "1.0.0.2"}, {"record", good["record"]}, {"started", false}};
    Engine::Files::Write(
        root / "state.json",
        Json(Json::Object{{"good", Json(entry)}, {"trial", Json()}, {"failed", Json::Array()}}).Dump());
    // Otherwise the state would be read from its copy and the entry would not be put to the test.
    fs::remove(root / "state.copy.json");
    sets = Sets();
    EXPECT_FALSE(sets.InUse());
    // This is the step that removes folders, so the file outside and the root have to outlast it.
    sets.BeginLaunch();
    EXPECT_EQ(Engine::Files::ReadText(outside / "keep.txt"), "mine");
    EXPECT_TRUE(fs::exists(root));
  }
}

TEST_F(ResourceSetsTest, AnotherProcessThatHoldsTheSetsKeepsThisOneFromJudgingOrChangingThem) {
  ResourceSets sets = Sets();
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  sets.StartGame();
  const Path trial = sets.InUse().value().Folder;
  Engine::Files::Write(root / "set-left00/file", "left by a process that died");
  Restart();  // Ends the lock that this application holds.

  const int other = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The lock belongs to this separate opening of the folder, so it shuts out the sets even though
  // both are in one process.
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  sets = Sets();
  // Without the lock the launch neither counts the cut start nor sweeps up, but the trial can
  // still be read and played.
  EXPECT_FALSE(sets.BeginLaunch());
  EXPECT_TRUE(fs::exists(root / "set-left00"));
  EXPECT_EQ(sets.StartGame().value().Folder, trial);
  EXPECT_THAT([&] { sets.Adopt(Install("1.0.0.3"), "1.0.0.3"); }, ThrowsWith<Refusal>("Another process"));
  // Does not throw, yet changes nothing on the disk: a new object still finds the trial open.
  sets.ConfirmTrial();
  EXPECT_TRUE(Sets().IsOnTrial());

  // Closing the descriptor ends the lock, and the next object can take it.
  close(other);
  sets = Sets();
  EXPECT_FALSE(sets.BeginLaunch());
  EXPECT_FALSE(fs::exists(root / "set-left00"));
  sets.StartGame();
  sets.ConfirmTrial();
  EXPECT_FALSE(Sets().IsOnTrial());
}

TEST_F(ResourceSetsTest, ASetThatCannotBeMovedInLeavesTheTrialBeforeIt) {
  ResourceSets sets = Sets();
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  const Path trial = sets.InUse().value().Folder;

  // Another file system, where the move cannot be made in one step.
  const Path elsewhere = Path("/dev/shm") / Format("obel-{0}", getpid());
  struct stat shared{}, data{};
  // The comma runs the second stat before the devices are compared. If the first one fails,
  // neither is needed and the test is skipped, before anything has been written there.
  if (stat("/dev/shm", &shared) != 0 || (stat(root.c_str(), &data), shared.st_dev == data.st_dev)) {
    GTEST_SKIP() << "No second file system to install on.";
  }
  for (const auto& [name, text] : Signed("1.0.0.3", Files, Secrets())) Engine::Files::Write(elsewhere / name, text);
  EXPECT_THROW(sets.Adopt(elsewhere, "1.0.0.3"), Refusal);
  EXPECT_FALSE(fs::exists(elsewhere));

  // The object that failed and one read anew must agree, so the old trial was lost neither in
  // memory nor on the disk.
  for (ResourceSets reopened : {sets, Sets()}) {
    EXPECT_EQ(reopened.VersionInUse(), "1.0.0.2");
    EXPECT_EQ(reopened.InUse().value().Folder, trial);
    EXPECT_EQ(ResourcesInUse(reopened), Files);
  }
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
  // The size is still 5000, so a start does not notice. "short" below has 5 bytes and is noticed.
  EXPECT_EQ(damage([](const Path& set) { Engine::Files::Write(set / "art/sea.png", std::string(5000, 'x')); }), named);
  // A file that the record does not name is no part of the set, so it does not spoil it.
  EXPECT_EQ(damage([](const Path& set) { Engine::Files::Write(set / "extra.json", "{}"); }), named);
  EXPECT_FALSE(damage([](const Path& set) { Engine::Files::Write(set / "art/sea.png", "short"); }));
  EXPECT_FALSE(damage([](const Path& set) { fs::remove(set / "catalogue.json"); }));
  // The link leads to a file of the right size and content, so it is the link itself that is
  // refused.
  EXPECT_FALSE(damage([](const Path& set) {
    fs::rename(set / "art/sea.png", set / "sea.png");
    fs::create_symlink(set / "sea.png", set / "art/sea.png");
  }));
  EXPECT_FALSE(damage([](const Path& set) { Engine::Files::Append(set / "pack.list", " "); }));
  EXPECT_FALSE(damage([](const Path& set) {
    fs::copy_file(set / "catalogue.json", set / "pack.list", fs::copy_options::overwrite_existing);
  }));
  // The list of another signed set of the same files, whose signature would pass.
  EXPECT_FALSE(damage([&](const Path& set) {
    for (const auto& [name, text] : Signed("1.0.0.9", Files, Secrets())) Engine::Files::Write(set / name, text);
  }));
  // A folder replaced by a link to a copy of itself, which the content would refuse to read through.
  EXPECT_FALSE(damage([](const Path& set) {
    fs::rename(set / "art", set / "copy");
    fs::create_directory_symlink("copy", set / "art");
  }));
}

TEST_F(ResourceSetsTest, APassOverTheBytesFindsWhatTheStartLeavesAndItIsLetGo) {
  ResourceSets sets = Sets();
  sets.Adopt(Install("1.0.0.2"), std::nullopt);
  sets.ConfirmTrial();
  const std::string good = sets.InUse().value().Folder.filename();
  sets.Adopt(Install("1.0.0.3"), "1.0.0.3");
  const std::string trial = sets.InUse().value().Folder.filename();
  EXPECT_THAT(Sets().FindDamage(), IsEmpty());

  // One byte of the same size: the start does not see it, the pass does, and stops at the first whole set.
  const Path changed = root / trial / "art/sea.png";
  std::string bytes = Engine::Files::ReadText(changed);
  // Turns the 's' into an 'r'.
  bytes[4000] ^= 1;
  Engine::Files::Write(changed, bytes);
  EXPECT_EQ(Sets().InUse().value().Folder.filename(), trial);
  EXPECT_EQ(Sets().FindDamage(), std::vector{trial});
  // Two bytes like the "{}" before it, so a start would accept this set too.
  Engine::Files::Write(root / good / "catalogue.json", "{ ");
  EXPECT_EQ(Sets().FindDamage(), (std::vector{trial, good}));

  sets = Sets();
  sets.LetGo({trial});
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("resources 1.0.0.3 have changed")));
  EXPECT_FALSE(fs::exists(root / trial));
  sets = Sets();
  // The older set is in use although its catalogue was changed above, because a start compares
  // sizes and not contents.
  EXPECT_EQ(sets.VersionInUse(), "1.0.0.2");
  // Damage does not count as a failed trial, so the same version may be fetched and adopted again.
  EXPECT_FALSE(sets.HasFailed("1.0.0.3"));
  EXPECT_EQ(sets.Adopt(Install("1.0.0.3"), "1.0.0.3"), "1.0.0.3");
}

}  // namespace
}  // namespace Nimbex
