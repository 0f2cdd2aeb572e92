/*
 * Follows the client from its start to the home screen, through resource updates, guest login and
 * the tutorial. LaunchTest uses the launch that the base fixture makes in SetUp, and relaunches on
 * the same data folder to see what was kept. LaunchThreadsTest puts off its launch until the test
 * has set up what its own site offers.
 */
#include "e2e/game_test.h"
#include "engine/audio/audio_source.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/cloud/update/sets/resource_sets.h"
#include "support/test_site.h"

namespace ObelModel {
namespace {

class LaunchTest : public GameTest {
 protected:
  /// Plays a start up to the home screen. Returns each version of the resources that was installed on the way, and
  /// "download" where the bar showed one.
  std::vector<std::string> WatchLaunch() {
    const Path versionFile = Setup.DataFolder / "SourceVersionFile.txt";
    std::vector<std::string> history;
    const auto note = [&](const std::string& step) {
      // The watcher runs at each step, so a repeated entry is dropped. The history keeps the order
      // in which the entries were first seen.
      if (std::ranges::count(history, step) == 0) history.push_back(step);
    };
    StepUntil([&] {
      // The bar is checked first, because TextOf throws while the notice does not exist.
      if (IsShown("UpdateUIRoot/Bar") && TextOf("UpdateUIRoot/Notice").starts_with("正在下载资源")) note("download");
      if (exists(versionFile)) note(Files::ReadText(versionFile));
      return IsShown("Menu");
    });
    WaitFor(SceneName::Home);
    return history;
  }

  static std::string GuestId() { return Require(Nimbex::Vesk::VeskLogin::GetLoginRet()).OpenId.value(); }
  static Path InstalledResources() { return Nimbex::ResourceSets::OfThisDevice().InUse().value().Folder; }
};

TEST_F(LaunchTest, AFirstStartUpdatesAndLogsInAndASecondDownloadsNothing) {
  EXPECT_THAT(WatchLaunch(), ElementsAre("1.0.0.1", "download", "1.0.0.2"));
  EXPECT_EQ(TextOf("Menu/Greeting"), Files::ReadText(SourceFolder() / "sample/updates/latest/texts/greeting.txt"));
  EXPECT_TRUE(Find<AudioSource>("[Background]")->IsPlaying());
  const std::string guest = GuestId();
  const Path resources = InstalledResources();

  Relaunch();
  // The data folder already holds the updated set, so neither the first version nor a download may
  // appear.
  EXPECT_THAT(WatchLaunch(), ElementsAre("1.0.0.2"));
  EXPECT_EQ(InstalledResources(), resources);
  EXPECT_EQ(GuestId(), guest);
}

/// Starts on an update site of its own, at first with nothing on offer.
class LaunchThreadsTest : public LaunchTest {
 protected:
  // Leaves out the base SetUp, which would launch at once. The settings wait in LaunchSettings
  // until the test calls Relaunch.
  void SetUp() override {
    const std::string url = site.HttpUrl();
    LaunchSettings = {{"update_url", url}, {"pre_release_update_url", url}};
  }

  TestSite site{BuildFolder() / "secrets.json"};
};

TEST_F(LaunchThreadsTest, ABrokenHomeSceneAsksToRetryAndTheNextPackBringsTheGameBack) {
  // A lone brace is not complete JSON, so the home scene of this set cannot be read.
  site.OfferResources("1.0.0.2", {{"scenes/home.json", "{"}});
  Relaunch();
  WaitUntilShown("UIFerowPopup");
  EXPECT_EQ(TextOf("UIFerowPopup/Panel/Content"), "更新失败\n是否重试？");
  EXPECT_THAT(TakeErrors(), Contains(StartsWith("The launch failed at the script's entry")).Times(1));
  // The failed start has failed its trial, so the retry runs without the set.
  EXPECT_TRUE(Nimbex::ResourceSets::OfThisDevice().HasFailed("1.0.0.2"));

  // Offered before the tap on Confirm, so that the retry finds a newer set than the one that
  // failed.
  site.OfferResources("1.0.0.3", {{"texts/greeting.txt", "Welcome back"}});
  Player.Tap("UIFerowPopup/Panel/Confirm");
  WaitFor(SceneName::Home);
  EXPECT_EQ(TextOf("Menu/Greeting"), "Welcome back");
  EXPECT_EQ(Files::ReadText(Setup.DataFolder / "SourceVersionFile.txt"), "1.0.0.3");
}

TEST_F(LaunchTest, TheTutorialLetsOnlyItsCardBeTappedAndIsShownUntilThatIsDone) {
  WaitFor(SceneName::Home);
  Photograph("tutorial");
  // The tutorial must swallow this tap: the mask has to be still there afterwards.
  Player.Tap("Menu/Story");
  StepFor(0.5s);
  EXPECT_TRUE(IsShown("Tutorial/Mask"));

  // Restarting halfway must bring the tutorial back; restarting after PassTutorial, further down,
  // must not.
  Relaunch();
  WaitFor(SceneName::Home);
  EXPECT_TRUE(IsShown("Tutorial/Mask"));
  PassTutorial();
  EXPECT_FALSE(IsShown("Tutorial/Mask"));

  Relaunch();
  WaitFor(SceneName::Home);
  EXPECT_FALSE(IsShown("Tutorial/Mask"));
  StepFor(3s);
  Photograph("home");
}

}  // namespace
}  // namespace ObelModel
