/*
 * Follows a shared picture from its capture through the share window to chat apps and the gallery.
 * The fixture opens the share window and presses its buttons, while recorded events and the
 * letters in the outbox folder show what was sent. The task returned by a share ends only when its
 * window is closed or another share takes its place, so tests keep it or detach it instead of
 * awaiting it straight away.
 */
#include "engine/core/text.h"
#include "engine/device/build_settings.h"
#include "engine/device/gallery.h"
#include "engine/graphics/display.h"
#include "framework/app/app_config.h"
#include "framework/app/define.h"
#include "framework/helpers/file_helper.h"
#include "framework/helpers/path_helper.h"
#include "framework/launch_state.h"
#include "presentation/presentation_test.h"
#include "presentation/sharing/login_channel.h"
#include "presentation/sharing/ui_evolve_share_component.h"
#include "presentation/sharing/ui_share_component.h"
#include "presentation/ui_utils.h"
#include "presentation/windows/ui_popup_component.h"
#include "sdk/account/modules/vesk_tools.h"

namespace ObelModel {
namespace {

constexpr const char* Trilobite = "Assets/Res/Art/Addressable/Atlas/Creatures/Big/Big0.png:trilobite";

/// The mean difference of the colour channels, from 0 to 255.
double Difference(const Bitmap& left, const Bitmap& right) {
  const auto a = left.Pixels();
  const auto b = right.Pixels();
  // Pictures of different sizes count as wholly different, which also keeps the loop below within
  // both.
  if (a.size() != b.size()) return 255;
  double sum = 0;
  // Looks at one pixel in seven to save time. The result is scaled back by 7 and divided by the 3
  // channels: if 100 samples out of 700 pixels are each off by 3 in every channel, the sum is 900
  // and the result 900 * 7 / 3 / 700 = 3.
  for (size_t i = 0; i < a.size(); i += 7) sum += abs(a[i].r - b[i].r) + abs(a[i].g - b[i].g) + abs(a[i].b - b[i].b);
  return sum * 7 / 3 / static_cast<double>(a.size());
}

std::vector<std::string> FilesIn(const Path& folder) {
  std::vector<std::string> files;
  // A folder that was never written to gives an empty list, so tests can also ask for files that
  // must not exist.
  if (exists(folder)) FileHelper::GetAllFiles(files, folder);
  // Tests compare by position, so the order must not depend on how the folder is listed.
  std::ranges::sort(files);
  return files;
}

/// The sample's stand-in has Talzo installed, but not Zuvi.
class SharingTest : public PresentationTest {
 protected:
  // The picture is a blank 4 by 4 texture. The number given as shareFrom returns as the first part
  // of the success events, as in 7,3.
  Task<> OpenShareWindow(int shareFrom = 7) {
    Task<> share = UIUtils::Share(New<Texture>(Bitmap(4, 4)), shareFrom);
    StepUntilShown<UIShareComponent>();
    return share;
  }

  /// Also waits out the pause that follows a press.
  void Press(const std::string& button) {
    Player.Tap(button);
    StepFor(600ms);
  }

  static std::vector<Json> Outbox() {
    std::vector<Json> letters;
    // Letters come in the order of their file names, which the tests read as the order of sending.
    for (const Path file : FilesIn(Paths::PersistentData() / "vesk/outbox"))
      letters.push_back(Json::Parse(Files::ReadText(file)));
    return letters;
  }

  std::shared_ptr<std::vector<std::string>> successes = RecordEvent(EventIdType::OnShareSuccess);
  std::shared_ptr<std::vector<std::string>> failures = RecordEvent(EventIdType::OnShareFailed);
};

TEST_F(SharingTest, ACardTravelsFromTheScreenToTheChatAppAndTheGallery) {
  // A capture yields no picture without an open display, so this comes before the share.
  Display::Open();
  const auto captures = RecordEvent(EventIdType::CloseDisplayWhenCapture);
  const Task<> road = UIUtils::EvolveShare(Trilobite, "三叶虫", 1, 2);
  StepUntilShown<UIShareComponent>();
  EXPECT_EQ(captures->size(), 1u);
  // The card's window has already made way for the share window, having served only to be
  // captured.
  EXPECT_FALSE(windows->IsActive<UIEvolveShareComponent>());
  EXPECT_EQ(Find<Image>("EvolutionCard/Background")->GetSprite()->Name(), "depths");

  const Bytes file = Files::ReadBytes(PathHelper::Screenshot());
  ASSERT_THAT(AsText(file), StartsWith("\xFF\xD8"));
  const Bitmap sent = Bitmap::Decode(file);
  // Scaling both colours by 0.02 makes their difference fifty times smaller before it is compared,
  // which leaves room for what the JPEG has lost.
  EXPECT_THAT(sent.At(812, 460).ToColor().ToVector() * 0.02f, IsNear(Color::FromHex("#FFC24B")->ToVector() * 0.02f))
      << "The trilobite's head.";

  Press("Targets/Talzo");
  const Json request = Outbox().at(0)["request"];
  EXPECT_EQ(request["type"].AsInteger(), 10002);
  EXPECT_EQ(request["imagePath"].AsText(), PathHelper::Screenshot());

  Press("Targets/Save");
  // Saving asks first, and the picture is written only after this confirmation.
  Press("Panel/Submit");
  const std::vector<std::string> pictures = FilesIn(Gallery::Folder());
  ASSERT_THAT(pictures, ElementsAre(testing::ContainsRegex("/qpz/[0-9]{2}-[01][0-9]-[0-3][0-9]\\.png$")));
  // The pairs stand in the order of the presses: 2,2 for Talzo and 2,1 for the gallery. The
  // leading 2 is the last argument given to EvolveShare.
  EXPECT_THAT(*successes, ElementsAre("2,2", "2,1"));

  // Sharing successfully does not release the caller. Only going back does.
  EXPECT_FALSE(road.IsCompleted());
  Press("Share/Back");
  EXPECT_TRUE(road.IsCompleted());
  EXPECT_EQ(Blur(), 0);

  const Bitmap withoutCard = Display::ReadPixels();
  // The card is shown on the screen once more with the same content, to be compared with the files
  // made from it earlier.
  Await(windows->Get<UIEvolveShareComponent>()->Spawn(Trilobite, "三叶虫", 1));
  Step();
  const Bitmap card = Display::ReadPixels();
  // Makes sure that the card really covers the screen, since the two comparisons below would mean
  // little if it had not been drawn.
  EXPECT_GT(Difference(card, withoutCard), 20);
  EXPECT_LT(Difference(card, sent), 3);
  // The gallery's PNG matches pixel for pixel, while the JPEG that was sent may differ slightly.
  EXPECT_EQ(Difference(card, Bitmap::Decode(Files::ReadBytes(pictures[0]))), 0);
}

TEST_F(SharingTest, EachButtonReachesItsTargetOrReportsTheMissingApp) {
  OpenShareWindow().Detach();
  for (const char* button : {"Feedwall", "Zuvi", "Zuvispace"}) Press(button);
  // Zuvi is now installed and Talzo no longer is, so the second round succeeds where the first
  // failed and the other way round.
  Nimbex::Vesk::VeskTools::UpdateConfig({{"INSTALLED_APPS", "com.morlava.mobilezuvi"}});
  for (const char* button : {"Zuvi", "Zuvispace", "Talzo"}) Press(button);

  std::vector<std::string> sent;
  for (const Json& letter : Outbox()) sent.push_back(letter["operation"].AsText() + " " + letter["channel"].AsText());
  EXPECT_THAT(sent, ElementsAre("share Talzo", "message Zuvi", "share Zuvi"));
  EXPECT_THAT(*successes, ElementsAre("7,3", "7,4", "7,5"));
  // Two failures come from the first round and the last from Talzo in the second. A missing app
  // leaves no letter in the outbox.
  EXPECT_THAT(*failures, ElementsAre("尚未安装Zuvi", "尚未安装Zuvi", "尚未安装塔聊"));

  // Tap does not wait as Press does, so the next press comes too early to count.
  Player.Tap("Targets/Zuvi");
  Press("Targets/Zuvi");
  EXPECT_EQ(successes->size(), 4u) << "The second press fell into the pause.";
  Press("Share/Back");
}

TEST_F(SharingTest, TheOfferFollowsThePlatformAndTheLogin) {
  const struct {
    bool IsIOS;
    const char* Login;
    bool OffersTalzo, OffersZuvi;
  } cases[] = {{false, "Guest", true, true},  {false, "Talzo", true, false}, {false, "Zuvi", false, true},
               {false, "Other", false, true}, {true, "Zuvi", false, false},  {true, "Guest", true, false}};
  // Outside iOS a guest is offered both apps, a Talzo login only Talzo, and another login only
  // Zuvi. On iOS Zuvi is not offered, and a Zuvi login leaves neither.
  for (const auto& each : cases) {
    Define::Get().IsIOS = each.IsIOS;
    LoginChannel::SetChannel(each.Login);
    // Platform and login are set before the window is revealed, as that is when it decides which
    // buttons to offer.
    Await(windows->Reveal<UIShareComponent>());
    for (const char* button : {"Talzo", "Feedwall"})
      EXPECT_EQ(Find(button)->IsActiveSelf(), each.OffersTalzo) << each.Login;
    for (const char* button : {"Zuvi", "Zuvispace"})
      EXPECT_EQ(Find(button)->IsActiveSelf(), each.OffersZuvi) << each.Login;
  }
}

TEST_F(SharingTest, ARefusedPermissionSavesNothingAndIsExplained) {
  BuildSettings::Set("denied_permissions", Json::Array{Gallery::WritePermission});
  OpenShareWindow().Detach();
  // The first attempt explains why the permission is needed. After the refusal, the second points
  // to the system settings instead.
  for (const char* hint : {"我们需要申请存储权限", "请您在系统设置中打开存储权限"}) {
    Press("Targets/Save");
    EXPECT_THAT(Find<Label>("Panel/Content")->Text(), HasSubstr(hint));
    Press("Panel/Submit");
  }
  EXPECT_THAT(FilesIn(Gallery::Folder()), IsEmpty());
  EXPECT_THAT(*successes, IsEmpty());
  Press("Share/Back");
}

TEST_F(SharingTest, ANewerShareOrAnyHideReleasesTheCaller) {
  const Task<> first = OpenShareWindow();
  // There is one share window, so the newer share takes it over and ends the first task while its
  // own goes on.
  const Task<> second = OpenShareWindow();
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
  windows->HideAllWindow();
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(Blur(), 0);
  EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("cancelled")));
}

TEST_F(SharingTest, TheCardNeedsARunningGameAndHasNoCodeInTheOuterChannel) {
  LaunchState::Get().IsRunning = false;
  Await(UIUtils::EvolveShare(Trilobite, "", 0, 0));
  EXPECT_THAT(TakeErrors(), ElementsAre("Can't call this api from none init scenes"));
  // Set back at once, because the rest of the test needs a running game.
  LaunchState::Get().IsRunning = true;

  const auto card = Await(windows->Reveal<UIEvolveShareComponent>());
  for (const auto channel : {AppConfig::Channel::Release, AppConfig::Channel::Release_Out}) {
    AppConfigHelper::App().AppChannel = channel;
    Await(card->Spawn(Trilobite, "", 0));
    EXPECT_EQ(Find("QRCode")->IsActiveInHierarchy(), channel == AppConfig::Channel::Release);
  }
}

TEST_F(SharingTest, OnlyTheLastCaptureOfAFrameGetsAPicture) {
  EXPECT_EQ(Await(capture->Capture()), nullptr) << "There is no display yet.";
  // Even with nothing to capture the task ends, with null and two errors, and leaves no file
  // behind.
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(PathHelper::Screenshot()));

  Display::Open();
  const auto first = capture->Capture();
  // Asked for in the same frame, this replaces the first capture, which ends with null. The width
  // of 100.7 is cut to 100 whole pixels.
  const auto second = capture->Capture({10, 10, 100.7f, 50});
  Step();
  EXPECT_EQ(first.Result(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cancelled"), "[Capture] Trying save null texture!"));
  EXPECT_EQ(second.Result()->Size(), Vector2(100, 50));
  EXPECT_EQ(Bitmap::Decode(Files::ReadBytes(PathHelper::Screenshot())).Width(), 100);
}

}  // namespace
}  // namespace ObelModel
