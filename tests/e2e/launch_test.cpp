#include "e2e/game_test.h"
#include "engine/audio/audio_source.h"
#include "sdk/account/modules/vesk_login.h"

namespace ObelModel {
namespace {

class LaunchTest : public GameTest {
 protected:
  static std::string GuestId() { return Require(Nimbex::Vesk::VeskLogin::GetLoginRet()).OpenId.value(); }
  Path InstalledResources() const { return canonical(Setup.DataFolder / "resources/current"); }
};

TEST_F(LaunchTest, AFirstStartUpdatesAndLogsInAndASecondDownloadsNothing) {
  WaitFor(SceneName::Home);
  EXPECT_EQ(Files::ReadText(Setup.DataFolder / "SourceVersionFile.txt"), "1.0.0.2");
  EXPECT_EQ(TextOf("Menu/Greeting"), Files::ReadText(SourceFolder() / "sample/updates/latest/texts/greeting.txt"));
  EXPECT_TRUE(Find<AudioSource>("[Background]")->IsPlaying());
  const std::string guest = GuestId();
  const Path resources = InstalledResources();

  Relaunch();
  WaitFor(SceneName::Home);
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
