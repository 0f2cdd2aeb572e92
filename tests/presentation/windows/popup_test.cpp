/*
 * Checks the popup window: how a question is answered, how its texts are fitted, and how it ends
 * when cancelled, hidden or unable to open. Each answer arrives through a task, with true for the
 * submit button and false for the other ways out. Several questions may wait on the one window,
 * and the blur behind it must return to its earlier value once they are done. The last tests cover
 * a permission request that is preceded by a hint, and a window with a broken layout.
 */
#include "engine/device/build_settings.h"
#include "engine/device/permissions.h"
#include "engine/device/preferences.h"
#include "presentation/permission_helper.h"
#include "presentation/presentation_test.h"
#include "presentation/ui_utils.h"
#include "presentation/windows/ui_popup_component.h"

namespace ObelModel {
namespace {

class PopupTest : public PresentationTest {
 protected:
  static std::string TextOf(const std::string& path) { return Find<Label>("Popup/Panel/" + path)->Text(); }
  bool IsShown() const { return windows->IsActive<UIPopupComponent>(); }

  // This point lies near the screen's corner, outside the panel.
  void TapBackdrop() { Player.Tap({20, 20}); }

  // The window is loaded before a test begins, so its texts can be read right after a question is
  // asked, without stepping a frame.
  std::shared_ptr<UIPopupComponent> popup = Await(windows->Reveal<UIPopupComponent>());
  std::shared_ptr<std::vector<std::string>> clicks = RecordEvent(EventIdType::ModelBtnClick);
};

TEST_F(PopupTest, AQuestionRunsTheChosenActionAndCloses) {
  std::string answers;
  // The backdrop counts as cancel, so the three targets give y, n and n. The recorded click still
  // tells the backdrop from the button.
  for (const ScreenPoint& target : std::vector<ScreenPoint>{"Panel/Submit", "Panel/Cancel", {20, 20}}) {
    const Task<> question = UIUtils::Popup("删除", "真的吗？", [&] { answers += 'y'; }, [&] { answers += 'n'; });
    EXPECT_EQ(TextOf("Ribbon/Title") + TextOf("Content") + TextOf("Submit/Caption") + TextOf("Cancel/Caption"),
              "删除真的吗？确定取消");
    EXPECT_EQ(Blur(), 1);
    Player.Tap(target);
    Await(question);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Blur(), 0);
  }
  EXPECT_EQ(answers, "ynn");
  EXPECT_THAT(*clicks, ElementsAre("Popup/Submit", "Popup/Cancel", "Popup/Backdrop"));
}

TEST_F(PopupTest, AnyContentFitsItsBoxWithTypeThatStaysLegible) {
  const Ref<Label> content = Find<Label>("Popup/Panel/Content");
  const Vector2 box = content->Rectangle().LocalRect().Size();
  const auto show = [&](const std::string& text) {
    // The task is detached because nobody answers. The next text simply takes over the same
    // window.
    popup->Spawn({}, "提示", text).Detach();
    Step();
    EXPECT_GE(content->Style.FontSize, 26) << text;
    EXPECT_LE(content->TextSize().y, box.y) << text;
    EXPECT_LE(content->TextSize().x, box.x) << text;
  };
  std::string error = "下载失败，请检查网络后重试。";
  // Doubling three times makes eight copies of the sentence, enough to need smaller type but still
  // fit whole.
  for (int i = 0; i < 3; ++i) error += error;
  for (const std::string& text : {std::string("以游客身份登录？"), error}) {
    show(text);
    EXPECT_EQ(content->Text(), text);
  }
  EXPECT_LT(content->Style.FontSize, 36);

  // Of a text too long even in the smallest type, the lines that fit are shown, the last ending in an ellipsis.
  std::string farTooLong = "http://cdn.example.com/" + std::string(200, 'x') + "/pack.zip ";
  for (int i = 0; i < 3; ++i) farTooLong += error;
  show(farTooLong);
  const std::string shown = content->Text();
  EXPECT_THAT(shown, testing::EndsWith("…"));
  // The ellipsis takes several bytes, so its own size is cut off before the rest is compared with
  // the start of the text.
  EXPECT_TRUE(farTooLong.starts_with(shown.substr(0, shown.size() - std::string("…").size()))) << shown;
  // The address takes 233 bytes, so more than 300 means that its unbroken run of letters did not
  // keep the words after it from being shown.
  EXPECT_GT(shown.size(), 300u);

  // A short text returns to the full size of 36, so the shrinking does not carry over from one
  // question to the next.
  popup->Spawn({}, "提示", "好").Detach();
  Step();
  EXPECT_EQ(content->Style.FontSize, 36);
}

TEST_F(PopupTest, TheTitleAndTheCaptionsFitTooAndAShortTitleKeepsItsLine) {
  const std::string title = "关于远古海洋里最早出现的那些小生物的故事";
  const std::string submit = "现在就去设置里打开相机权限";
  const std::string cancel = "以后再说吧我还想再看看";
  // One string carries both captions, split at the bar: submit first, then cancel.
  popup->Spawn({}, title, "好", submit + "|" + cancel).Detach();
  Step();
  for (const auto& [path, text] : std::initializer_list<std::pair<std::string, std::string>>{
           {"Ribbon/Title", title}, {"Submit/Caption", submit}, {"Cancel/Caption", cancel}}) {
    const Ref<Label> label = Find<Label>("Popup/Panel/" + path);
    const Vector2 box = label->Rectangle().LocalRect().Size();
    // The whole text must still be there. It has to fit by wrapping and smaller type, not by being
    // cut.
    EXPECT_EQ(label->Text(), text);
    EXPECT_GE(label->Style.FontSize, 26) << path;
    EXPECT_LE(label->TextSize().x, box.x) << path;
    EXPECT_LE(label->TextSize().y, box.y) << path;
  }

  popup->Spawn({}, "提示", "好").Detach();
  Step();
  const Ref<Label> shortTitle = Find<Label>("Popup/Panel/Ribbon/Title");
  EXPECT_EQ(shortTitle->Style.FontSize, 42);
  // Wrapping was needed for the long title and has to be switched off again for the short one.
  EXPECT_FALSE(shortTitle->Style.Wraps);
  EXPECT_EQ(shortTitle->Lines().size(), 1u);
}

TEST_F(PopupTest, OneCaptionLeavesOutCancelAndTheBackdropCanBeLocked) {
  // Without a bar in the captions there is no cancel button, and the final false makes the
  // backdrop ignore taps. Submit is then the only button left.
  const Task<bool> answer = popup->Spawn({}, "", "", "好", false);
  EXPECT_FALSE(Find("Panel/Cancel")->IsActiveSelf());
  TapBackdrop();
  Step(2);
  EXPECT_FALSE(answer.IsCompleted());
  Player.Tap("Panel/Submit");
  EXPECT_TRUE(Await(answer));
}

TEST_F(PopupTest, CancellingOrHidingAnswersFalseWithoutAnEvent) {
  const CancellationSource source;
  const Task<bool> cancelled = popup->Spawn(source.Token(), "", "");
  source.Cancel();
  // The result is read without stepping a frame: cancelling ends the question and closes the
  // window at once.
  EXPECT_FALSE(cancelled.Result() || IsShown());
  // The token is already cancelled here, so the question ends with false and no window stays open.
  EXPECT_FALSE(popup->Spawn(source.Token(), "", "").Result() || IsShown());

  // The blur starts at 0.5 so that restoring the earlier value can be told from merely resetting
  // it to 0.
  PostProcessingManager::SetEffect(PostProcessingType::Bokeh, 0.5f);
  const Task<bool> hidden = UIUtils::PopupTopHint("");
  Await(windows->Hide<UIPopupComponent>());
  EXPECT_FALSE(hidden.Result());
  EXPECT_EQ(Blur(), 0.5f);
  EXPECT_THAT(*clicks, IsEmpty());
}

TEST_F(PopupTest, OneClickAnswersTwoWaitingPopupsButNotOneThatTheAnswerOpens) {
  std::optional<Task<bool>> followUp;
  // The submit action opens another popup while the click is still being handled. It may also be
  // left out, as cancel is here.
  const Task<> first = UIUtils::Popup("", "", [&] { followUp = UIUtils::PopupTopHint("再见"); }, nullptr);
  const Task<bool> second = UIUtils::PopupTopHint("");
  Player.Tap("Panel/Submit");
  EXPECT_TRUE(Await(second));

  // Two frames give the click time to reach the new popup if it were going to. It must still be
  // open and wait for a tap of its own.
  Step(2);
  ASSERT_TRUE(followUp && IsShown());
  TapBackdrop();
  EXPECT_FALSE(Await(*followUp));
  EXPECT_EQ(Blur(), 0);
}

TEST_F(PopupTest, ThePhoneStatePermissionIsAskedOnceAndAfterItsHint) {
  const std::string permission = "android.permission.READ_PHONE_STATE";
  BuildSettings::Set("denied_permissions", Json::Array{permission});

  PermissionHelper::RequestReadPhoneState("为了登录");
  EXPECT_EQ(TextOf("Content"), "为了登录");
  // The system is not asked while the hint is still open.
  EXPECT_EQ(Permissions::StateOf(permission), PermissionState::ShouldAsk);
  // Dismissing the hint by the backdrop leads to the request as well, so the hint informs but
  // offers no way to decline.
  TapBackdrop();
  Step();
  EXPECT_EQ(Permissions::StateOf(permission), PermissionState::Denied);
  EXPECT_EQ(Preferences::GetInt("RequestedPermission_RPS"), 1);

  // The stored preference stops the second call, so neither the hint nor the request appears
  // again.
  PermissionHelper::RequestReadPhoneState("为了登录");
  EXPECT_FALSE(IsShown());
}

using BrokenPopupTest = PresentationTest;

TEST_F(BrokenPopupTest, TheReadyMadePopupsEndWithoutAnAnswer) {
  // The layout replaces the sample's popup with one that lacks its configuration. It has to be
  // written before the popup is first opened, so this test uses the plain fixture instead of the
  // one that reveals the window beforehand.
  WriteContent("windows/popup.json", R"({"name": "Popup"})");
  EXPECT_FALSE(Await(UIUtils::PopupTopHint("")));
  // Neither action may run when the window cannot open, yet the task still has to end, or the
  // caller would wait forever.
  Await(UIUtils::Popup("", "", [] { ADD_FAILURE(); }, [] { ADD_FAILURE(); }));
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("doesn't have UIConfig")).Times(2));
}

}  // namespace
}  // namespace ObelModel
