#include "e2e/game_test.h"
#include "engine/audio/audio_source.h"
#include "sdk/account/modules/vesk_login.h"
#include "sdk/cloud/update/sets/resource_sets.h"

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
      if (std::ranges::count(history, step) == 0) history.push_back(step);
    };
    StepUntil([&] {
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
  EXPECT_THAT(WatchLaunch(), ElementsAre("1.0.0.2"));
  EXPECT_EQ(InstalledResources(), resources);
  EXPECT_EQ(GuestId(), guest);
}

TEST_F(LaunchTest, TheTutorialLetsOnlyItsCardBeTappedAndIsShownUntilThatIsDone) {
  WaitFor(SceneName::Home);
  Photograph("tutorial");
  Player.Tap("Menu/Story");
  StepFor(0.5s);
  EXPECT_TRUE(IsShown("Tutorial/Mask"));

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
