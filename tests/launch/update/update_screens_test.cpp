/*
 * Drives the whole launch, from the scene "Launch" through the update dialogs to the script's
 * entry, against a test site and a data folder on disk. A test usually packs a script that logs
 * the name of its build, publishes a set or a program on the site, launches, and waits for a
 * dialog or for that log line. What the player sees, the set in use, the version file and the
 * logged errors then show which road the launch took. Some tests change the files of an installed
 * set, fill the disk, or fork clients and kill them, and then check what the next start runs on.
 * The fixture holds the shared setup and the waiting helpers, and the Chinese dialog texts are
 * mostly compared word for word.
 */
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/assets/catalogue.h"
#include "engine/core/clock.h"
#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "engine/device/build_settings.h"
#include "engine/script/signing.h"
#include "launch/init.h"
#include "launch/launch_test.h"
#include "launch/update/app_update.h"
#include "launch/update/source_update.h"
#include "launch/update/ui_ferow_popup.h"
#include "pack/content_builder.h"
#include "presentation/scene_loading/scene_load_component.h"
#include "sdk/cloud/update/sets/resource_sets.h"
#include "standins/java/java_standins.h"
#include "support/test_site.h"

namespace ObelModel {
namespace {

using enum VERSIONSTAGE;

/// Its first screen, unless the code at its start opens one, is the scene "Login", which passes a set on trial.
constexpr std::string_view Script = R"(
local Init = class("ObelHotfix.Init")
function Init.Start() {1}
  print("running {0}")
  if not Game.Scene:GetComponent(SceneLoadComponent) then
    Game.Scene:AddComponent(SceneLoadComponent)
    SceneLoadComponent.Instance:LoadSceneAsync(SceneName.Login)
  end
end)";

// The set that comes with the app. A test that finds these files in use knows that no update has
// been installed.
const FileSet FirstFiles = {{"first.txt", "1"}};
const FileSet NewFiles = {{"new.txt", "2"}};

/// Plays the sample's first scene, with a script that only logs which build of it is running.
class UpdateScreensThreadsTest : public LaunchTest {
 protected:
  // The sample content goes in first, and the empty Login scene and the packed script are then
  // laid on it. The script, the first resources and the client's settings all draw on the site's
  // secrets, so the launch can check what is signed here.
  UpdateScreensThreadsTest() {
    CopySampleContent();
    WriteContent("login.json", R"({"objects": []})", "Login");
    WriteZip(Paths::StreamingAssets() / "first_source.png", Signed("1.0.0.1", FirstFiles, Secrets()));
    for (const auto& [key, value] : Secrets().ClientSettings()) setup.Settings.Set(key, value);
    setup.Settings.Set("pre_release_code", "2031");
    PackScript("packed", setup.ContentFolder);
  }

  const Pack::Secrets& Secrets() const { return site.Secrets(); }

  /// `entry` runs first in the script's entry.
  void PackScript(const std::string& name, const Path& content, const std::string& entry = {}) {
    Files::Write(work.Location() / "script/init.lua", Format(Script, name, entry));
    Pack::PackScripts(work.Location() / "script", Secrets(), content);
  }

  void Launch() { Launch(site.HttpUrl()); }
  void Launch(const std::string& url) {
    setup.Settings.Set("update_url", url).Set("pre_release_update_url", url + "pre-release");
    // The subscription of the launch before is dropped ahead of the restart, and a new one is made
    // once the restart is over.
    sceneLoads = {};
    Restart();
    // Cleared between the restart and the new subscription, so a screen of the launch before
    // cannot be taken for one of this launch.
    hasLoadedScreen = false;
    sceneLoads = Catalogue::SceneLoaded().Subscribe([this](const LoadedScene&) { hasLoadedScreen = true; });
    StandIns::RegisterJavaClasses();
    Catalogue::LoadScene("Launch");
  }

  /// Waits for the dialog and returns its title and content.
  std::string AwaitDialog() {
    // Title and content are joined with "|", so one comparison covers both. A dialog without a
    // title gives a text that begins with "|".
    StepUntil([] { return IsDialogShown(); });
    return Text("Panel/Title") + "|" + Text("Panel/Content");
  }

  /// Waits for the script's entry and returns the name of its build.
  std::string AwaitEntry() {
    std::string name;
    // Dropping the eight characters of "running " turns "running packed" into "packed". A dialog
    // ends the wait too and leaves the name empty, so a launch that fails is seen as a wrong name
    // at once instead of being waited for.
    StepUntil([&] {
      for (const std::string& line : TakeInfos()) {
        if (line.starts_with("running ")) name = line.substr(8);
      }
      return !name.empty() || IsDialogShown();
    });
    return name;
  }

  /// Waits for the script's entry and its first screen, which confirms a set on trial.
  std::string AwaitGame() {
    const std::string name = AwaitEntry();
    // Without an entry there is no first screen to wait for, and the empty name goes back to the
    // caller.
    if (!name.empty()) AwaitFirstScreen();
    return name;
  }
  void AwaitFirstScreen() {
    StepUntil([&] { return hasLoadedScreen; });
  }

  /// As the player sees it: its parent "UpdateUIRoot" is hidden where the updates are skipped.
  static bool IsDialogShown() { return Find("UIFerowPopup")->IsActiveInHierarchy(); }
  static std::string Text(std::string_view label) { return Find<Label>(label)->Text(); }
  /// Of the set in use, once the launch has begun.
  static FileSet Installed() { return ResourcesInUse(); }
  Path VersionFile() const { return setup.DataFolder / "SourceVersionFile.txt"; }

  // A reference to the sandbox's own setup, not a copy, so a setting changed by a test is seen by
  // whatever reads the sandbox.
  DeviceSetup& setup = Sandbox::Setup;
  TemporaryFolder work;
  TestSite site;
  bool hasLoadedScreen = false;
  // Declared after `hasLoadedScreen` and so destroyed before it, since its callback writes that
  // flag through `this`.
  Subscription sceneLoads;
};

// The version file is written by the launch but not believed by it: what counts is the set that is
// really installed.
TEST_F(UpdateScreensThreadsTest, UnpacksTheFirstResourcesOnlyWithoutANewerSetWhateverTheVersionFileSays) {
  Launch();
  EXPECT_EQ(AwaitEntry(), "packed");
  EXPECT_EQ(Installed(), FirstFiles);
  EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.1");
  EXPECT_EQ(Text("Tip"), "跟着阿柚一起来学习吧！");
  EXPECT_FALSE(Find("Bar")->IsActiveSelf());
  AwaitFirstScreen();
  // The folder identifies the set, so an unchanged folder in the loop below shows that nothing was
  // unpacked a second time.
  const Path set = Nimbex::ResourceSets::OfThisDevice().InUse().value().Folder;

  for (const char* stored : {"1.0.0.1", "1.0.0.0", "9.x.0.0", "", "0.0.1", "2.0.0.0"}) {
    Files::Write(VersionFile(), stored);
    Launch();
    EXPECT_EQ(AwaitGame(), "packed");
    EXPECT_EQ(Nimbex::ResourceSets::OfThisDevice().InUse().value().Folder, set) << stored;
    EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.1") << stored;
  }

  std::filesystem::remove_all(setup.DataFolder / "sets");
  Launch();
  EXPECT_EQ(AwaitGame(), "packed");
  EXPECT_EQ(Installed(), FirstFiles);
}

TEST_F(UpdateScreensThreadsTest, RunsTheNewScriptOfAForcedUpdateAndDoesNotFetchItAgain) {
  PackScript("updated", work.Location() / "update");
  site.OfferResources("1.0.0.2", ReadFiles(work.Location() / "update"));
  // The first start downloads and installs the set, and the second finds it in place.
  for (int start = 0; start < 2; ++start) {
    Launch();
    EXPECT_EQ(AwaitGame(), "updated");
    EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.2");
  }
  // The requests are counted over both starts, so 1 means that the second start did not fetch the
  // archive.
  EXPECT_EQ(std::ranges::count(site.Requests(), "/resources-1.0.0.2.zip"), 1);
}

// Each case offers a pack that must be refused, looks at what is left on disk, and then publishes
// a proper pack for the retry from the same dialog.
TEST_F(UpdateScreensThreadsTest, RefusesABadPackWithTheDialogAndNothingInstalledThenTakesTheNextProperOne) {
  PackScript("updated", work.Location() / "update");
  const FileSet update = ReadFiles(work.Location() / "update");
  // A second pair of keys gives signatures that are well formed but do not match the key in the
  // client's settings.
  Pack::Secrets::Generate(work.Location() / "other");
  // `files` is taken by value, so each case gets its own altered copy. The signature is left as it
  // was, which is what makes the copy wrong.
  const auto changed = [](FileSet files, const std::string& name, std::string text) {
    files[name] = std::move(text);
    return files;
  };
  std::string spoiled = update.at("script/Hotfix.dll");
  // Turning over one bit of the last byte keeps the length, so a comparison of sizes alone would
  // not notice the change.
  spoiled.back() ^= 1;
  // The signed record gives big.bin five bytes, the length of "small". The cases below then put 64
  // MiB in its place, or raise the size in the record.
  const FileSet bomb = Signed("1.0.0.2", {{"big.bin", "small"}}, Secrets());
  // 1125899906842624 is 2 to the power of 50. The list is not signed again, yet the dialog
  // expected for it is the one about disk space, so the claimed size is weighed before the
  // signature has its say.
  const std::string largeRecord = Replace(bomb.at("pack.list"), " 5 big.bin", " 1125899906842624 big.bin");

  const std::string unknown = "更新错误|未知错误，检查网络，检查磁盘空间后重启更新\n是否重试？";
  // Each row holds a name for the trace, the version under which the pack is offered, its files
  // and the dialog expected. In the replayed and the forged case the files are properly signed,
  // but for another version than the one offered.
  const std::tuple<const char*, const char*, FileSet, std::string> cases[] = {
      {"changed by hand after signing", "1.0.0.2",
       changed(Signed("1.0.0.2", update, Secrets()), "script/Hotfix.dll", spoiled), unknown},
      {"signed with another key", "1.0.0.2", Signed("1.0.0.2", update, Pack::Secrets(work.Location() / "other")),
       unknown},
      {"with a file that the record does not name", "1.0.0.2",
       changed(Signed("1.0.0.2", update, Secrets()), "resources/extra.json", "{}"), unknown},
      {"a replayed older set", "1.0.0.2", Signed("1.0.0.1", update, Secrets()), unknown},
      {"a forged version", "65535.65535.65535.65535", Signed("1.0.0.2", update, Secrets()), unknown},
      {"a bomb", "1.0.0.2", changed(bomb, "big.bin", std::string(64 << 20, 'z')), unknown},
      {"a bomb that owns up", "1.0.0.2", changed(bomb, "pack.list", largeRecord),
       "更新错误|磁盘空间不足，请清理空间后重试\n是否重试？"},
      {"a forged list that names a large file", "1.0.0.2",
       Signed("1.0.0.2", {{"big.bin", std::string(64 << 20, 'z')}}, Pack::Secrets(work.Location() / "other")), unknown},
  };
  for (const auto& [name, version, files, dialog] : cases) {
    SCOPED_TRACE(name);
    // An empty data folder makes each case begin by unpacking the first resources, so nothing of
    // the case before can decide the outcome.
    std::filesystem::remove_all(setup.DataFolder);
    site.OfferPack(version, files);
    Launch();
    EXPECT_EQ(AwaitDialog(), dialog);
    EXPECT_EQ(Installed(), FirstFiles);
    EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.1");
    // Adds up whatever the refused pack has left behind. The limit of 1 MiB leaves room for the
    // first set and the state files, but not for the 64 MiB of a bomb.
    uintmax_t kept = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(setup.DataFolder)) {
      if (item.is_regular_file()) kept += item.file_size();
    }
    EXPECT_LT(kept, 1u << 20);

    // Published while the dialog is still open, so the retry must ask the site again rather than
    // go on with the pack that it refused.
    site.OfferResources("1.0.0.3", update);
    Player.Tap("Confirm");
    EXPECT_EQ(AwaitGame(), "updated");
    EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.3");
    // Clears the errors of the refused pack before the next case.
    TakeErrors();
  }
}

// The launch must keep a margin free, so an update that would only just fit is refused with the
// dialog about disk space.
TEST_F(UpdateScreensThreadsTest, RefusesADownloadOrAPackThatWouldFillTheDiskToTheBrim) {
  // Sizes that fit on the disk, but not with a tenth of them besides.
  struct statvfs disk{};
  std::filesystem::create_directories(setup.DataFolder);
  ASSERT_EQ(statvfs(setup.DataFolder.c_str(), &disk), 0);
  // The count of blocks is widened before the multiplication, so the product is reckoned in 64
  // bits even where the fields are narrower. `f_bavail` leaves out the blocks that are reserved
  // for the superuser.
  const uint64_t room = static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize;
  ASSERT_GT(room, 1u << 30) << "The test needs a gibibyte free.";
  // This is 95 percent of the room. With 100 GiB free it is 95 GiB, which fits, but a tenth more
  // makes 104.5 GiB, which does not.
  const uint64_t nearlyAll = room - room / 20;

  // The list, whose own room is reckoned at the most that it may take, owns up to a file that a site cannot send.
  Nimbex::PackRecord record{.Kind = "resources", .Version = {1, 0, 0, 2}};
  // Only the size is false. The digest is that of "small", which is what the pack really holds.
  record.Files["big.bin"] = {nearlyAll - (Nimbex::PackRecord::LongestText << 1),
                             HexEncode(Digest::Of(Digest::Algorithm::Sha256, AsBytes("small")))};
  const std::string list = record.Dump();
  // The signed bytes are longer than the list, and pack.sig gets what follows the first
  // `list.size()` of them.
  const Bytes signedList = Signing::Sign(AsBytes(list), Secrets().SigningKey());
  const FileSet owningUp = {{"big.bin", "small"},
                            {"pack.list", list},
                            {"pack.sig", std::string(AsText(ByteView(signedList).subspan(list.size())))}};

  const std::pair<const char*, std::function<void()>> offers[] = {
      {"a download",
       [&] {
         site.OfferResources("1.0.0.2", NewFiles);
         // The archive itself stays tiny. It is the stated size that has to stop the download.
         site.Misstate("size", Json(nearlyAll));
       }},
      {"a pack", [&] { site.OfferPack("1.0.0.2", owningUp); }},
  };
  for (const auto& [name, offer] : offers) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(setup.DataFolder);
    offer();
    Launch();
    EXPECT_EQ(AwaitDialog(), "更新错误|磁盘空间不足，请清理空间后重试\n是否重试？");
    EXPECT_EQ(Installed(), FirstFiles);
    // `ElementsAre` with one matcher also demands that nothing else was logged as an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("磁盘空间不足")));
  }
}

TEST_F(UpdateScreensThreadsTest, APackCannotReplaceTheFirstSceneSoTheNextPackIsStillFound) {
  PackScript("updated", work.Location() / "update");
  FileSet update = ReadFiles(work.Location() / "update");
  update["scenes/launch.json"] = R"({"objects": []})";
  update["resources/Android_FirstSourceVersion.json"] = R"({"type": "Version", "Major": 9})";
  site.OfferResources("1.0.0.2", update);
  Launch();
  EXPECT_EQ(AwaitGame(), "updated");

  PackScript("third", work.Location() / "third");
  site.OfferResources("1.0.0.3", ReadFiles(work.Location() / "third"));
  Launch();
  EXPECT_TRUE(Find<AppUpdate>("Launch"));
  EXPECT_EQ(AwaitGame(), "third");
  // The exact count spans both launches, so it changes as soon as a launch asks for the manifest
  // more or less often.
  EXPECT_EQ(std::ranges::count(site.Requests(), "/manifest.json"), 4);
}

// A set that is sound as a pack but fails to start must be marked as failed, left for the set
// before it, and not fetched again while the site still offers it.
TEST_F(UpdateScreensThreadsTest, GoesBackAfterAFailedStartOnTrialAndTakesOnlyANewerPackThen) {
  PackScript("updated", work.Location() / "update");
  const FileSet update = ReadFiles(work.Location() / "update");
  for (const char* file : {"catalogue.json", "login.json"}) {
    SCOPED_TRACE(file);
    std::filesystem::remove_all(setup.DataFolder);
    FileSet broken = update;
    // The broken text is in place before the site signs the pack, so the pack passes its checks
    // and fails only when the game starts on it.
    broken[file] = "{broken";
    site.OfferResources("1.0.0.2", broken);
    Launch();
    EXPECT_EQ(AwaitDialog(), "更新错误|更新失败\n是否重试？");
    EXPECT_FALSE(hasLoadedScreen);
    EXPECT_TRUE(Nimbex::ResourceSets::OfThisDevice().HasFailed("1.0.0.2"));
    TakeErrors();
    TakeInfos();

    const auto downloads = [&] { return std::ranges::count(site.Requests(), "/resources-1.0.0.2.zip"); };
    // The requests of both rounds add up in the same list, so the count is compared with its value
    // after the failed start and not with a fixed number.
    const auto before = downloads();
    for (int start = 0; start < 2; ++start) {
      Launch();
      EXPECT_EQ(AwaitGame(), "packed");
      EXPECT_EQ(Installed(), FirstFiles);
      EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.1");
    }
    EXPECT_EQ(downloads(), before);
    TakeWarnings();

    site.OfferResources("1.0.0.3", update);
    Launch();
    EXPECT_EQ(AwaitGame(), "updated");
    // The first screen of the launch above has confirmed the set, so this start runs on it without
    // a trial.
    Launch();
    EXPECT_EQ(AwaitGame(), "updated");
    EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.3");
  }
}

// An installed set is checked at each start. Whatever differs from what was signed, down to one
// bit, makes the launch drop the set and download it once more.
TEST_F(UpdateScreensThreadsTest, ASetWhoseFilesHaveChangedSinceItsCheckIsLetGoAndFetchedAgain) {
  PackScript("updated", work.Location() / "update");
  FileSet update = ReadFiles(work.Location() / "update");
  // Proper copies of packaged files join the pack, so the installed set holds a catalogue, a scene
  // and a picture that can be damaged.
  for (const char* file : {"catalogue.json", "scenes/home.json", "art/creatures/turtle.svg"}) {
    update[file] = Files::ReadText(setup.ContentFolder / file);
  }
  site.OfferResources("1.0.0.2", update);
  const auto downloads = [&] { return std::ranges::count(site.Requests(), "/resources-1.0.0.2.zip"); };
  // Turns over one bit in the middle and keeps the length. The file must hold at least one byte.
  const auto damage = [](const Path& file) {
    std::string bytes = Files::ReadText(file);
    bytes[bytes.size() / 2] ^= 1;
    Files::Write(file, bytes);
  };
  // Puts a link to an identical copy where the folder was. Each file still reads the same, so the
  // launch has to notice the link itself. An earlier copy is removed first, so that the new one
  // holds nothing else.
  const auto link = [&](const Path& folder) {
    const Path copy = work.Location() / "copy";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(folder, copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory_symlink(copy, folder);
  };
  const std::pair<const char*, std::function<void(const Path&)>> changes[] = {
      {"catalogue.json", damage},
      {"scenes/home.json", damage},
      {"art/creatures/turtle.svg", damage},
      {"script/Hotfix.dll", damage},
      {"scenes", link},
  };
  // The loop needs an installed and confirmed set to spoil, hence the `ASSERT` on the next line.
  Launch();
  ASSERT_EQ(AwaitGame(), "updated");
  for (const auto& [file, change] : changes) {
    SCOPED_TRACE(file);
    const auto before = downloads();
    change(Nimbex::ResourceSets::OfThisDevice().InUse().value().Folder / file);
    Launch();
    EXPECT_EQ(AwaitGame(), "updated");
    // One more download shows that the set was fetched again, and the same count after the second
    // launch shows that the new copy was accepted.
    EXPECT_EQ(downloads(), before + 1);
    EXPECT_EQ(Installed(), update);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("1.0.0.2")).Times(1));
    Launch();
    EXPECT_EQ(AwaitGame(), "updated");
    EXPECT_EQ(downloads(), before + 1);
  }
}

TEST_F(UpdateScreensThreadsTest, AFullDiskIsToldOfWhereverTheStateOfATrialCannotBeWrittenAndThePackStays) {
  // The disk is mounted on the data folder, so filling it affects the launch and not the machine
  // that runs the test.
  SmallDisk disk(setup.DataFolder, 64 << 20);
  if (!disk.IsMounted()) GTEST_SKIP() << "A disk of its own cannot be mounted here.";
  PackScript("updated", work.Location() / "update");
  site.OfferResources("1.0.0.2", ReadFiles(work.Location() / "update"));
  // Stops between the start on the new set and its first screen, which is as long as the set is on
  // trial.
  const auto onTrial = [&] { StepUntil([] { return Init::IsRunning(); }); };
  const std::string full = "更新错误|磁盘空间不足，请清理空间后重试\n是否重试？";

  // The last start was cut off, so the launch must count it before anything else; or it was a quit, so the game
  // must note that it starts on the set.
  for (const bool isKilled : {true, false}) {
    SCOPED_TRACE(isKilled ? "after a kill" : "after a quit");
    // The data folder is the mount itself, so only the sets in it are removed.
    std::filesystem::remove_all(setup.DataFolder / "sets");
    Launch();
    onTrial();
    if (isKilled) {
      // The client of this process ends before the fork, so the child's client is the only one on
      // the folder.
      Shutdown();
      const pid_t client = fork();
      if (client == 0) {
        Guarded([&] {
          Launch();
          onTrial();
        });
        // SIGKILL cannot be caught, so no destructor and no quit handler runs, and the folder
        // stays just as the start left it.
        raise(SIGKILL);
      }
      // The child must be gone before the disk is filled, or it could still write to it.
      waitpid(client, nullptr, 0);
    }
    Shutdown();
    disk.Fill();
    Launch();
    const double start = Clock::RealTime();
    EXPECT_EQ(AwaitDialog(), full);
    // Counting a start that was cut off is the first thing that the launch does.
    if (isKilled) EXPECT_LE(Clock::RealTime() - start, 1.0);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("No space left on device")));
    disk.Empty();
    // The pack was kept, so with room on the disk again the retry starts it and its first screen
    // confirms it.
    Player.Tap("Confirm");
    EXPECT_EQ(AwaitGame(), "updated");
    EXPECT_FALSE(Nimbex::ResourceSets::OfThisDevice().IsOnTrial());
  }

  // A confirmation that cannot be written is made at a later start.
  std::filesystem::remove_all(setup.DataFolder / "sets");
  Launch();
  onTrial();
  // The start has been noted by now, so what finds no room is the confirmation at the first
  // screen. The set therefore still counts as on trial afterwards.
  disk.Fill();
  AwaitFirstScreen();
  EXPECT_TRUE(Nimbex::ResourceSets::OfThisDevice().IsOnTrial());
  Shutdown();
  TakeErrors();
  disk.Empty();
  Launch();
  EXPECT_EQ(AwaitGame(), "updated");
  EXPECT_FALSE(Nimbex::ResourceSets::OfThisDevice().IsOnTrial());
  EXPECT_EQ(Files::ReadText(VersionFile()), "1.0.0.2");
}

// An entry that neither fails nor opens a screen would hold the launch for ever, so a deadline
// turns it into a failed trial.
TEST_F(UpdateScreensThreadsTest, AnEntryThatNeverReachesItsFirstScreenFailsTheRoadAtTheDeadline) {
  // The entry waits 3600 seconds, far beyond the deadline of about 60 that is measured below.
  PackScript("waiting", work.Location() / "update", "await(Waits.RealDelay(3600))");
  site.OfferResources("1.0.0.2", ReadFiles(work.Location() / "update"));
  Launch();
  StepUntil([] { return Init::IsRunning(); });
  const double start = Clock::RealTime();
  EXPECT_EQ(AwaitDialog(), "更新错误|更新失败\n是否重试？");
  EXPECT_NEAR(Clock::RealTime() - start, 60, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The launch failed at the script's entry, code TimeoutError")));

  Player.Tap("Confirm");
  EXPECT_EQ(AwaitGame(), "packed");
  EXPECT_TRUE(Nimbex::ResourceSets::OfThisDevice().HasFailed("1.0.0.2"));
}

TEST_F(UpdateScreensThreadsTest, LetsThePlayerDeclineAndLaterAcceptOptionalUpdates) {
  // 3000000 bytes divided by 1048576 is 2.86, which the dialog rounds to 2.9M. The few bytes of
  // `NewFiles` come out as 0.0M.
  site.OfferProgram("1.1.0.0", std::string(3000000, 'p'), false, true);
  site.OfferResources("1.0.0.2", NewFiles, false);
  // The data folder is kept between the two starts, so the second one also shows that an update
  // once declined is offered again.
  for (const auto& [button, files] : {std::pair("Cancel", FirstFiles), {"Confirm", NewFiles}}) {
    Launch();
    EXPECT_EQ(AwaitDialog(), "可选更新|检测到新的版本，apk大小：2.9M，是否下载更新？");
    EXPECT_TRUE(AppUpdate::IsAuditVersion());
    Player.Tap("Cancel");
    EXPECT_EQ(AwaitDialog(), "可选更新|检测到资源更新，资源包大小：0.0M，是否下载更新？");
    Player.Tap(button);
    EXPECT_EQ(AwaitGame(), "packed");
    EXPECT_EQ(Installed(), files);
  }
}

// A program is handed to the installer only if its signed record names the offered version and the
// very bytes that were downloaded. Each refused case breaks one link of that chain.
TEST_F(UpdateScreensThreadsTest, HandsOnlyASignedProgramToTheInstallerAndThenOffersAWayOn) {
  const std::string package(3 << 19, 'p');
  Pack::Secrets::Generate(work.Location() / "other");
  const Pack::Secrets other(work.Location() / "other");
  // Whatever is handed to the installer turns up in this folder, so an empty folder means that
  // nothing was handed on.
  const Path installer = setup.DataFolder / "installer";
  // Removes the list and its signature but leaves the manifest and the package, so only the
  // missing record can be the cause.
  const auto removeRecord = [&] {
    for (const char* name : {"program-1.1.0.0.list", "program-1.1.0.0.sig"})
      std::filesystem::remove(site.Folder() / name);
  };
  /// Changes one member of the manifest's "program".
  const auto restate = [&](std::string_view key, Json value) {
    Json manifest = Json::Parse(Files::ReadText(site.Folder() / "manifest.json"));
    manifest.Set("program", Json(manifest["program"]).Set(key, std::move(value)));
    Files::Write(site.Folder() / "manifest.json", manifest.Dump());
  };
  /// The record of another version under the name of the offered one.
  const auto relabel = [&] {
    site.OfferProgram("1.1.0.1", package);
    for (const char* ending : {".list", ".sig"}) {
      std::filesystem::rename(site.Folder() / (std::string("program-1.1.0.1") + ending),
                              site.Folder() / (std::string("program-1.1.0.0") + ending));
    }
    // The manifest goes back to the version that was first offered, so the renamed record is what
    // disagrees with it.
    restate("version", "1.1.0.0");
  };
  /// Another package, which the manifest vouches for but the record does not.
  const auto swap = [&] {
    site.OfferProgram("1.1.0.0", package);
    // The new package is as long as the old one and the manifest gets its digest, so the size and
    // the manifest both agree with it. Only the signed record gives it away.
    const std::string swapped(package.size(), 'q');
    Files::Write(site.Folder() / "obel-1.1.0.0.apk", swapped);
    restate("sha256", HexEncode(Digest::Of(Digest::Algorithm::Sha256, AsBytes(swapped))));
  };
  const std::pair<const char*, std::function<void()>> refused[] = {
      {"unsigned",
       [&] {
         site.OfferProgram("1.1.0.0", package);
         removeRecord();
       }},
      {"signed with another key", [&] { site.OfferProgram("1.1.0.0", package, true, false, &other); }},
      {"signed as another version", relabel},
      {"changed after signing", swap},
  };
  for (const auto& [name, offer] : refused) {
    SCOPED_TRACE(name);
    std::filesystem::remove_all(setup.DataFolder);
    offer();
    Launch();
    EXPECT_EQ(AwaitDialog(), "更新错误|未知错误，检查网络，检查磁盘空间后重启更新\n是否重试？");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("The launch failed at the program package")));
    EXPECT_THAT(ReadFiles(installer), IsEmpty());
    // The refused package must not stay in the data folder either.
    EXPECT_FALSE(std::filesystem::exists(setup.DataFolder / "update.apk"));
  }

  // The retry takes the road again, and the signed package is handed on.
  site.OfferProgram("1.1.0.0", package);
  Player.Tap("Confirm");
  const std::string handedOn = "安装更新|新版本已交给系统安装，安装完成后请重新打开游戏。\n是否再次打开安装？";
  EXPECT_EQ(AwaitDialog(), handedOn);
  EXPECT_EQ(ReadFiles(installer), (FileSet{{"update.apk", package}}));
  EXPECT_EQ(Text("Notice"), "新版本已交给系统安装，请按提示完成安装");
  // The update is forced, so the game must not start behind the dialog.
  EXPECT_FALSE(Init::IsRunning());
  EXPECT_THAT(TakeInfos(), testing::Contains("installapk success").Times(1));

  // A player who has turned the installer down may open it again, or quit, since the update is forced.
  Player.Tap("Confirm");
  EXPECT_EQ(AwaitDialog(), handedOn);
  // The log was emptied by the check before, so this line comes from the second time that the
  // installer was opened.
  EXPECT_THAT(TakeInfos(), testing::Contains("installapk success").Times(1));
  Player.Tap("Cancel");
  EXPECT_TRUE(Application::IsQuitRequested());

  // An optional package that the player has turned down at the installer leaves the game to start as it is.
  site.OfferProgram("1.1.0.0", package, false);
  Launch();
  EXPECT_THAT(AwaitDialog(), StartsWith("可选更新|"));
  Player.Tap("Confirm");
  EXPECT_EQ(AwaitDialog(), handedOn);
  Player.Tap("Cancel");
  EXPECT_EQ(AwaitGame(), "packed");
}

TEST_F(UpdateScreensThreadsTest, RetriesAfterAnErrorOrQuits) {
  site.OfferResources("1.0.0.2", NewFiles);
  // Only the archive is answered with 503. The manifest still arrives, so the launch gets as far
  // as the download.
  site.Tamper(".zip", [](LoopbackServer::Reply& reply) { reply.Status = 503; });
  Launch();
  EXPECT_EQ(AwaitDialog(), "更新错误|网络错误，请确认网络状态后重试\n是否重试？");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("The launch failed at the update service, code 17956886: 网络错误，请确认网络状态后重试"));
  Player.Tap("Cancel");
  EXPECT_TRUE(Application::IsQuitRequested());

  Launch();
  AwaitDialog();
  TakeErrors();
  // The site answers properly again, and the retry goes on from the open dialog without a new
  // launch.
  site.Tamper("", nullptr);
  Player.Tap("Confirm");
  EXPECT_EQ(AwaitGame(), "packed");
  EXPECT_EQ(Installed(), NewFiles);
}

// Bytes that keep coming, however slowly, would satisfy a limit on silence alone, so the launch
// must also set a floor for the speed. It has to hold for the manifest as well as for the archive.
TEST_F(UpdateScreensThreadsTest, GivesUpOnASiteThatSendsAByteASecondThoughItNeverStalls) {
  // A device waits 30 seconds, and would give up within a minute.
  setup.Settings.Set("slow_download_seconds", 1);
  const auto awaitTimeout = [&] {
    // Real time on a steady clock, since the server sends its bytes in real time. The bound of ten
    // seconds is wide beside the one second set above.
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(AwaitDialog(), "更新错误|网络超时，请确认网络状态后重试\n是否重试？");
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 10s);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("网络超时")));
  };
  for (const char* file : {"manifest.json", ".zip"}) {
    SCOPED_TRACE(file);
    std::filesystem::remove_all(setup.DataFolder);
    site.OfferResources("1.0.0.2", NewFiles);
    site.Tamper(file, [](LoopbackServer::Reply& reply) { reply.Trickles = true; });
    Launch();
    awaitTimeout();
    // The retry keeps the floor.
    Player.Tap("Confirm");
    awaitTimeout();

    // The action that does nothing takes the place of the slow one for the same file, so the next
    // retry gets through.
    site.Tamper(file, [](LoopbackServer::Reply&) {});
    Player.Tap("Confirm");
    EXPECT_EQ(AwaitGame(), "packed");
    EXPECT_EQ(Installed(), NewFiles);
  }
}

TEST_F(UpdateScreensThreadsTest, ShowsTheErrorDialogForEachStartThatFails) {
  Launch("");
  // The first pass looks at the launch and the second at its retry. Each must log one error of its
  // own and show the dialog again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt > 0) Player.Tap("Confirm");
    EXPECT_EQ(AwaitDialog(), "更新错误|更新失败\n是否重试？");
    EXPECT_THAT(TakeErrors(), ElementsAre("The launch failed at the update service, code 0: 更新失败"));
  }
}

/// A start that goes wrong outside the update service, and what the logged line names.
struct LaunchFailure {
  // The beginning of what follows "The launch failed at ". It is compared as a prefix, so a case
  // may leave out the details at the end.
  const char* Line;
  /// A build setting to spoil, and its value.
  const char* Setting = nullptr;
  // Looked at only where `Setting` is given.
  Json Value;
  /// A content file to spoil; without a text it is removed.
  const char* File = nullptr;
  const char* Text = nullptr;
  /// What the entry of the packed script does first.
  const char* Entry = "";
  // The first line of the dialog's content, to which the test adds the question whether to retry.
  // Only the case of the wrong public key expects another text.
  const char* Message = "更新失败";
};

// GoogleTest finds this by the type of its argument and uses it to show the case by its line when
// a test fails.
void PrintTo(const LaunchFailure& failure, std::ostream* out) { *out << failure.Line; }

/// Each case spoils the start, which ends in the dialog. Then the setting is put right and a proper pack is
/// published, with the spoilt file, and a retry runs the new script, which opens its first screen.
class LaunchFailuresThreadsTest : public UpdateScreensThreadsTest, public testing::WithParamInterface<LaunchFailure> {
 protected:
  // It adds the `SceneLoadComponent` itself, so the condition in the script's entry finds one and
  // does not open Login. It also awaits the scene, so an error in the scene surfaces at the entry.
  static constexpr std::string_view OpenHome =
      "Game.Scene:AddComponent(SceneLoadComponent) await(SceneLoadComponent.Instance:LoadSceneAsync(SceneName.Home))";
};

TEST_P(LaunchFailuresThreadsTest, ShowTheDialogAndARetryGetsThroughOnceTheCauseHasGone) {
  const LaunchFailure& failure = GetParam();
  WriteContent("scenes/home.json", R"({"objects": []})");
  // The two pieces are joined without a separator, which Lua allows between statements. With an
  // entry that raises an error, the scene behind it is never reached.
  PackScript("packed", setup.ContentFolder, failure.Entry + std::string(OpenHome));
  PackScript("updated", work.Location() / "update", std::string(OpenHome));
  FileSet pack = ReadFiles(work.Location() / "update");
  if (failure.File) {
    const Path file = setup.ContentFolder / failure.File;
    // Read before the file is spoilt. `try_emplace` leaves a file alone that the pack already has,
    // so script/Hotfix.dll stays that of the updated script, while config/game_servers.json is
    // added from the content.
    pack.try_emplace(failure.File, Files::ReadText(file));
    if (failure.Text) {
      Files::Write(file, failure.Text);
    } else {
      std::filesystem::remove(file);
    }
  }
  std::optional<Json> proper;
  if (failure.Setting) {
    // The proper value is kept before it is overwritten, so that it can be put back for the retry.
    proper = Require(setup.Settings.Find(failure.Setting));
    setup.Settings.Set(failure.Setting, failure.Value);
  }

  Launch();
  EXPECT_EQ(AwaitDialog(), std::string("更新错误|") + failure.Message + "\n是否重试？");
  const std::vector<std::string> errors = TakeErrors();
  // Other errors may be logged as well, but only one line may report the failed launch, and the
  // next check ties that line to the cause.
  EXPECT_THAT(errors, Contains(StartsWith("The launch failed at ")).Times(1));
  EXPECT_THAT(errors, Contains(StartsWith(std::string("The launch failed at ") + failure.Line)));

  // The retry happens without a restart, so the value goes to `BuildSettings` directly and not
  // through `setup.Settings`.
  if (proper) BuildSettings::Set(failure.Setting, *proper);
  site.OfferResources("1.0.0.2", pack);
  Player.Tap("Confirm");
  ASSERT_EQ(AwaitGame(), "updated");
  // More than one `Init` would mean that the failed start had left its own behind.
  EXPECT_EQ(Find("Global")->GetBehavioursInChildren<Init>().size(), 1u);
  EXPECT_EQ(SceneLoadComponent::Instance()->CurrentScene, SceneName::Home);
}

// The designated fields must stand in the order of their declaration, and those left out keep
// their defaults. The same setting or file may appear twice with another value, since each kind of
// damage is reported at its own step.
INSTANTIATE_TEST_SUITE_P(
    EachCause, LaunchFailuresThreadsTest,
    testing::Values(
        LaunchFailure{.Line = "the cloud core, code 4: it refused the game id or key: InvalidArgument",
                      .Setting = "game_key",
                      .Value = "0123456789abcdef"},
        LaunchFailure{.Line = "the cloud core, code 14: it refused the game id or key: InvalidGameId",
                      .Setting = "game_id",
                      .Value = 0},
        LaunchFailure{.Line = "the settings, code ContentError: settings.json: game_id: Expected a whole number.",
                      .Setting = "game_id",
                      .Value = "12"},
        // The key also signs the packs, so the first resources are refused before the script is read.
        LaunchFailure{.Line = "the update service, code 422576144",
                      .Setting = "script_public_key",
                      .Value = Base64Encode(Bytes(32, 9)),
                      .Message = "未知错误，检查网络，检查磁盘空间后重启更新"},
        LaunchFailure{.Line = "the script image, code CryptographicError", .File = "script/Hotfix.dll", .Text = "x"},
        LaunchFailure{.Line = "the script image, code ContentError", .File = "script/Hotfix.dll"},
        LaunchFailure{.Line = "the start-up, code ContentError", .File = "config/game_servers.json", .Text = "{"},
        LaunchFailure{.Line = "the script's entry, code ScriptError", .Entry = "error('at the entry')"},
        LaunchFailure{.Line = "the script's entry, code ScriptError: init.lua:3: ContentError: scenes/home.json",
                      .File = "scenes/home.json",
                      .Text = "{"}));

TEST_F(UpdateScreensThreadsTest, ShowsTheBarWhileDownloadingAndTipsWhileUnpacking) {
  Launch();
  AwaitEntry();
  const auto screen = Find<SourceUpdate>("Launch");
  // 1 MiB of 3 MiB gives the size 3.0M, the 33.33% and a bar filled by a third.
  screen->OnUpdateProgressInfo(VS_SourceDownload, "", 1 << 20, 3 << 20, true);
  EXPECT_EQ(Text("Notice"), "正在下载资源，资源包大小3.0M，下载速度0KB/s");
  EXPECT_EQ(Text("Percentage"), "33.33%");
  EXPECT_FLOAT_EQ(Find<Image>("Bar/Fill")->FillAmount(), 1.0f / 3);
  EXPECT_TRUE(Find("Bar")->IsActiveSelf() && !Find<Label>("Tip")->IsEnabled());

  for (const auto& [done, tip] : {std::pair(0, "阿柚老师"), {50, "6.1984年"}, {100, "跟着阿柚"}}) {
    screen->OnUpdateProgressInfo(VS_SourceExtract, "", done, 100, false);
    EXPECT_THAT(Text("Tip"), StartsWith(tip));
  }
  // While unpacking, the tip is shown in place of the notice, the reverse of the download above.
  EXPECT_TRUE(Find<Label>("Tip")->IsEnabled() && !Find<Label>("Notice")->IsEnabled());

  // The game has already started once, so this second report of success must not add another
  // `Init`.
  screen->OnNoticeUpdateSuccess();
  EXPECT_EQ(Find("Global")->GetBehavioursInChildren<Init>().size(), 1u);
}

TEST_F(UpdateScreensThreadsTest, SwitchesTheEnvironmentOnTheFirstFourTapsOnly) {
  // The four corners in the order that opens the dialog for switching.
  const auto tapCode = [&] {
    for (const char* corner : {"Switch/2", "Switch/0", "Switch/3", "Switch/1"}) Player.Tap(corner);
  };
  Files::Write(site.Folder() / "pre-release/manifest.json", "{}");
  // Replies that never come hold the launch at the update, so no other dialog gets in the way of
  // the one under test.
  site.Tamper("", [](LoopbackServer::Reply& reply) { reply.Stalls = true; });
  Launch();
  tapCode();
  ASSERT_TRUE(IsDialogShown());
  Player.Tap("Cancel");
  // The first four taps of this launch are spent, so the same code has no effect now.
  tapCode();
  EXPECT_FALSE(IsDialogShown());

  // The choice outlives a restart: the first round finds the environment off and switches it on,
  // the second finds it on and switches it off, and the launch after the loop finds it off.
  for (const bool isOn : {false, true}) {
    Launch();
    EXPECT_EQ(AppUpdate::IsPrePublishEnv(), isOn);
    if (isOn) StepUntil([&] { return std::ranges::count(site.Requests(), "/pre-release/manifest.json") > 0; });
    tapCode();
    // This dialog has no title, hence the "|" at the beginning.
    EXPECT_THAT(AwaitDialog(), StartsWith(isOn ? "|是否进入正式发布版本" : "|是否启用预发布版本"));
    Player.Tap("Confirm");
    EXPECT_TRUE(Application::IsQuitRequested());
  }
  Launch();
  EXPECT_FALSE(AppUpdate::IsPrePublishEnv());
}

TEST_F(UpdateScreensThreadsTest, TheDialogAnswersWithTheLastActionsItWasGivenAndThenHides) {
  site.Tamper("", [](LoopbackServer::Reply& reply) { reply.Stalls = true; });
  Launch();
  std::vector<std::string> answers;
  // Each action keeps its own copy of the name but refers to `answers`, which has to outlive the
  // dialog's use of it.
  const auto answer = [&](std::string name) -> Action<> { return [&answers, name] { answers.push_back(name); }; };
  UIFerowPopup::Popup("一", "first", answer("first"), answer("first cancelled"));
  // An action that asks again is still followed by the hide of the button that ran it.
  const Action<> askAgain = [&] {
    answers.push_back("second");
    UIFerowPopup::Popup("三", "third", answer("third"), {});
  };
  // Replaces the first question before it is answered, so neither of its actions may run.
  UIFerowPopup::Popup("二", "second", askAgain, {});
  ASSERT_TRUE(IsDialogShown());
  EXPECT_EQ(Text("Panel/Title") + "|" + Text("Panel/Content"), "二|second");
  Player.Tap("Confirm");
  EXPECT_FALSE(IsDialogShown());
  EXPECT_THAT(answers, ElementsAre("second"));

  // With an empty cancel action the button only hides the dialog, and the answers stay as they
  // were.
  UIFerowPopup::Popup("四", "without a cancel action", answer("fourth"), {});
  Player.Tap("Cancel");
  EXPECT_FALSE(IsDialogShown());
  EXPECT_THAT(answers, ElementsAre("second"));
}

TEST_F(UpdateScreensThreadsTest, SkipsBothUpdatesInTheEditorAndKeepsTheLastingObjects) {
  // On this platform the launch goes straight to the game, without a request to the site.
  setup.Settings.Set("platform", "editor");
  WriteContent("empty.json", R"({"objects": []})", "Empty");
  Launch();
  StepUntil([] { return Init::IsRunning(); });
  EXPECT_TRUE(Find<Init>("Global") && AppUpdate::IsPrePublishEnv());
  EXPECT_FALSE(Find("UpdateUIRoot")->IsActiveSelf());
  EXPECT_EQ(AwaitGame(), "packed");
  EXPECT_THAT(site.Requests(), IsEmpty());

  // Opening a scene without objects clears away the one before it, so what is still found has
  // outlived the change of scene.
  Await(Catalogue::LoadSceneAsync("Empty"));
  EXPECT_TRUE(SceneObject::Find("[Music]") && SceneObject::Find("/Global/UIRoot/TopRoot"));
}

TEST_F(UpdateScreensThreadsTest, ShowsTheDialogOfEachFailedStartWhereTheUpdatesAreSkipped) {
  setup.Settings.Set("platform", "editor");
  PackScript("failing", setup.ContentFolder, "error('at the entry')");
  Launch();
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (attempt > 0) Player.Tap("Confirm");
    // Taking the errors empties the log, so each round waits for an error from its own attempt.
    StepUntil([&] { return !TakeErrors().empty(); });
    ASSERT_TRUE(IsDialogShown());
    EXPECT_EQ(Text("Panel/Title") + "|" + Text("Panel/Content"), "更新错误|更新失败\n是否重试？");
  }
  EXPECT_THAT(site.Requests(), IsEmpty());
}

// The pack fails at its entry and also carries a launch scene of its own. The retry must open the
// one that came with the app, or the impostor would take over the way back.
TEST_F(UpdateScreensThreadsTest, ARetryOpensThePackedFirstSceneAgainThoughThePackReplacedIt) {
  PackScript("updated", work.Location() / "update", "error('at the entry')");
  FileSet update = ReadFiles(work.Location() / "update");
  update["scenes/launch.json"] = R"({"objects": [{"name": "Impostor"}]})";
  site.OfferResources("1.0.0.2", update);
  Launch();
  EXPECT_EQ(AwaitDialog(), "更新错误|更新失败\n是否重试？");
  TakeErrors();

  // The reference turns false once its object is destroyed, which tells the test that the retry
  // has replaced the old scene.
  const Ref<AppUpdate> failed = Find<AppUpdate>("Launch");
  Player.Tap("Confirm");
  StepUntil([&] { return !failed; });
  ASSERT_FALSE(SceneObject::Find("Impostor"));
  EXPECT_EQ(AwaitGame(), "packed");
  EXPECT_EQ(Installed(), FirstFiles);
  TakeWarnings();
}

// Whatever moment a client is killed at, the folder must hold the whole old set or the whole new
// one, and the next start must work. The parts below kill during the update, during the trial,
// beside another client and after the confirmation.
TEST_F(UpdateScreensThreadsTest, ComesBackOnAWholeGoodSetWheneverAnUpdateOrAStartOnTrialIsKilled) {
  using Time = std::chrono::steady_clock;
  FileSet oldFiles, newFiles;
  for (int i = 0; i < 20; ++i) {
    // For i = 5 the old set has "2/5" and the new one "2/10". No path is in both sets, so a
    // mixture of the two cannot pass for either.
    oldFiles[Format("{0}/{1}", i % 3, i)] = "old";
    newFiles[Format("{0}/{1}", i % 3, i + 5)] = std::string(200000, 'n');
  }
  /// The set that the next start runs on, and its version.
  const auto nextStart = [&] {
    Launch(site.FileUrl());
    EXPECT_EQ(AwaitGame(), "packed");
    std::pair outcome(Installed(), Files::ReadText(VersionFile()));
    Shutdown();
    return outcome;
  };
  site.OfferResources("1.0.0.2", oldFiles);
  nextStart();
  site.OfferResources("1.0.0.3", newFiles);
  const Path saved = work.Location() / "data";
  const auto options = std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks;
  std::filesystem::copy(setup.DataFolder, saved, options);

  const std::pair oldSet(oldFiles, std::string("1.0.0.2"));
  const std::pair newSet(newFiles, std::string("1.0.0.3"));
  const Path download = setup.DataFolder / "resources/download.zip";
  // Reads the set in use straight from the folder, without a launch that could repair or change
  // anything.
  const auto onDisk = [&] { return ResourcesInUse({setup.DataFolder / "sets", Base64Decode(site.PublicKey())}); };
  const auto restore = [&] {
    std::filesystem::remove_all(setup.DataFolder);
    std::filesystem::copy(saved, setup.DataFolder, options);
  };
  /// Kills a client when `live` returns, and says on which set it was left.
  const auto killedAfter = [&](const std::function<void()>& live) {
    const pid_t client = fork();
    // The child never leaves this block, so the rest of the test runs only in the parent.
    if (client == 0) {
      Guarded([&] {
        Launch(site.FileUrl());
        live();
      });
      raise(SIGKILL);
    }
    waitpid(client, nullptr, 0);
    const FileSet left = onDisk();
    EXPECT_TRUE(left == oldFiles || left == newFiles);
    return left;
  };
  const auto onTrial = [&] { StepUntil([] { return Init::IsRunning(); }); };

  // Each client of the update lives a little longer after it has begun than the one before, until one has taken the
  // new set. The next start runs on a whole set, and once the new one has been taken, on that.
  for (Seconds life = 100us; !HasFailure(); life *= 1.3) {
    ASSERT_LT(life, 1min);
    restore();
    const FileSet left = killedAfter([&] {
      // The time begins when the download appears. A client that is already past that point is
      // caught by the second condition.
      StepUntil([&] { return std::filesystem::exists(download) || Init::IsRunning(); });
      // The client keeps stepping during its time, so the kill strikes in the midst of its work.
      StepUntil([end = Time::now() + life] { return Time::now() > end; });
    });
    const auto next = nextStart();
    EXPECT_TRUE(next == oldSet || next == newSet);
    EXPECT_FALSE(std::filesystem::exists(download));
    // A client left on the new set ends the search. Before that the next start has to finish the
    // update by itself, which the line below checks.
    if (left == newFiles) break;
    EXPECT_EQ(next, newSet) << "killed after " << life.count() << " s";
  }

  // A start on trial that is cut off before its first screen spends one of a few tries; a start that is not, or a
  // quit, spends none. The last try that is cut off fails the trial, and the next start goes back.
  for (const int kills : {1, 2, int(Nimbex::ResourceSets::MostCutStarts)}) {
    SCOPED_TRACE(kills);
    restore();
    for (int kill = 0; kill < kills; ++kill) EXPECT_EQ(killedAfter(onTrial), newFiles);
    // Fewer kills than `MostCutStarts` leave the new set in use, and exactly that many send the
    // next start back to the old one.
    EXPECT_EQ(nextStart(), kills < int(Nimbex::ResourceSets::MostCutStarts) ? newSet : oldSet);
  }
  restore();
  for (int quit = 0; quit < 5; ++quit) {
    // Each launch restarts the client, so the one before ends as a quit and is not counted as cut
    // off.
    Launch(site.FileUrl());
    onTrial();
  }
  EXPECT_EQ(nextStart(), newSet);

  // Other clients on the same data folder, while the first is on trial, neither judge the trial nor remove what the
  // first runs on, however they end; the first confirms it.
  restore();
  // The child reports through `ready` that it is on trial, and the parent lets it go on through
  // `go`.
  int ready[2], go[2];
  // The single bar makes both calls happen, and the result is 0 only if both succeed.
  ASSERT_EQ(pipe(ready) | pipe(go), 0);
  const pid_t first = fork();
  if (first == 0) {
    char signal = 0;
    Guarded([&] {
      Launch(site.FileUrl());
      onTrial();
      EXPECT_EQ(write(ready[1], "r", 1), 1);
      // Blocks here with the trial still open while the parent runs and kills the other clients.
      EXPECT_EQ(read(go[0], &signal, 1), 1);
      AwaitFirstScreen();
    });
    // `_exit` skips the exit handlers that the child has inherited. Its failed checks are not seen
    // by the parent, so they are passed on as the exit status.
    _exit(HasFailure() ? 1 : 0);
  }
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  // As many kills as failed the trial above. Here they must not, since the first client is still
  // alive and the trial is its own.
  for (uint32_t kill = 0; kill < Nimbex::ResourceSets::MostCutStarts; ++kill) EXPECT_EQ(killedAfter(onTrial), newFiles);
  EXPECT_EQ(nextStart(), newSet);
  EXPECT_EQ(write(go[1], "g", 1), 1);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(nextStart(), newSet);
  for (const int end : {ready[0], ready[1], go[0], go[1]}) close(end);

  // Confirmed now, the set stays whatever comes after.
  for (int kill = 0; kill < 4; ++kill) killedAfter(onTrial);
  EXPECT_EQ(nextStart(), newSet);
}

}  // namespace
}  // namespace ObelModel
