/*
 * Plays the sea scene, where two creatures of one kind are dragged together to raise a level, and
 * follows the effects beyond it. Levels are read from the creatures themselves, the badge from the
 * home screen, and shared or saved pictures from the folders they are written to. Timed steps
 * matter, since a level-up plays for a while and a new creature of level 1 joins later. Scene
 * changes and a relaunch in between check that the level was stored.
 */
#include "e2e/game_test.h"
#include "engine/device/gallery.h"
#include "engine/graphics/bitmap.h"
#include "scenes/creatures/creature_info.h"

namespace ObelModel {
namespace {

using testing::SizeIs;
using testing::UnorderedElementsAre;

class EvolveTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    WaitFor(SceneName::Home);
    Visit(SceneName::Evolve);
  }

  // Creatures of one kind share the same name, so this can give one or two. The list is read anew
  // on each call, because a level-up changes who is there.
  static std::vector<Ref<SceneObject>> Creatures(const std::string& id) {
    std::vector<Ref<SceneObject>> creatures = Find("Sea/Creatures")->Children();
    std::erase_if(creatures, [&](const Ref<SceneObject>& creature) { return creature->Name() != id; });
    return creatures;
  }

  // Follows the order of the scene's children, so tests with different levels compare without
  // regard to order.
  static std::vector<int> Levels(const std::string& id) {
    std::vector<int> levels;
    for (const auto& creature : Creatures(id)) levels.push_back(creature->GetBehaviour<CreatureInfo>()->Level());
    return levels;
  }

  // Pairs the iterator with an empty one as its end. A folder that does not exist throws, which
  // fails the test.
  static std::vector<Path> FilesIn(const Path& folder) { return {std::filesystem::directory_iterator(folder), {}}; }

  // Needs two creatures of the kind in the sea, so a test has to wait for the new one before the
  // next call.
  void DragTogether(const std::string& id) {
    const std::vector<Ref<SceneObject>> pair = Creatures(id);
    Player.Drag(At(pair, 0), At(pair, 1));
  }
};

TEST_F(EvolveTest, CreaturesWanderAndKeepUnderWater) {
  const Ref<SceneObject> fish = Creatures("jawless_fish").front();
  const Vector3 start = fish->Position();
  StepUntil([&] { return glm::distance(fish->Position(), start) > 1; });
  Photograph("evolve");

  // Pulls the fish to the upper edge of the screen; its height must stay below 2 all the same.
  Player.Drag(fish, {Screen::Size().x / 2, Screen::Size().y - 1});
  EXPECT_LT(fish->Position().y, 2);
}

TEST_F(EvolveTest, OnlyTwoAlikeLevelUpAndTheLevelLasts) {
  // Two different kinds bring up a message, and both pairs stay at level 1.
  Player.Drag(Creatures("jellyfish").front(), Creatures("trilobite").front());
  StepFor(1.5s);
  EXPECT_TRUE(IsShown("Toast"));
  EXPECT_THAT(Levels("jellyfish"), ElementsAre(1, 1));
  EXPECT_THAT(Levels("trilobite"), ElementsAre(1, 1));
  StepFor(1s);

  DragTogether("jawless_fish");
  StepFor(0.4s);
  Photograph("evolve-cocoon");
  StepFor(0.95s);
  Photograph("evolve-burst");
  // About 1.35 seconds after the drag the pair has become one creature of level 2, and no new one
  // has joined yet.
  EXPECT_THAT(Levels("jawless_fish"), ElementsAre(2));

  // Each round waits for a new creature of level 1 and merges it with the raised one: 1 and 2 give
  // 3, 1 and 3 give 4, 1 and 4 give 5.
  for (int level = 2; level < 5; ++level) {
    StepFor(3s);
    ASSERT_THAT(Levels("jawless_fish"), UnorderedElementsAre(1, level));
    DragTogether("jawless_fish");
  }
  // The same wait that brought a new creature before brings none at level 5.
  StepFor(3s);
  EXPECT_THAT(Levels("jawless_fish"), ElementsAre(5));

  Relaunch();
  WaitFor(SceneName::Home);
  // The badge starts at 3, as the next test shows; this kind no longer counts, which leaves 2.
  EXPECT_EQ(TextOf("Evolve/Badge/Count"), "2");
  Visit(SceneName::Evolve);
  EXPECT_THAT(Levels("jawless_fish"), ElementsAre(5));
}

TEST_F(EvolveTest, TheBadgeShowsTheSameCountOnEveryReturnHome) {
  for (int visit = 0; visit < 2; ++visit) {
    GoHome();
    EXPECT_TRUE(IsShown("Evolve/Badge"));
    EXPECT_EQ(TextOf("Evolve/Badge/Count"), "3");
    Visit(SceneName::Evolve);
  }
}

TEST_F(EvolveTest, LeavingDuringALevelUpKeepsTheLevelAndTheLastOneClearsTheBadge) {
  for (const char* id : {"jellyfish", "trilobite", "jawless_fish"}) {
    DragTogether(id);
    // Leaves straight after the drag, before the level-up has played out, so the level must
    // already be safe by then.
    GoHome();
    StepFor(3s);
    // One side is a std::string so that the text is compared and not two pointers. The badge stays
    // after the first two kinds and goes with the third.
    EXPECT_EQ(IsShown("Evolve/Badge"), id != std::string("jawless_fish"));
    Visit(SceneName::Evolve);
    EXPECT_THAT(Levels(id), UnorderedElementsAre(1, 2));
  }
}

TEST_F(EvolveTest, TheCardIsSharedAndSaved) {
  EXPECT_FALSE(IsShown("Hud/Share"));
  DragTogether("trilobite");
  WaitUntilShown("Hud/Share");
  Player.Tap("Hud/Share");
  WaitUntilShown("Targets/Talzo");
  StepFor(1s);
  Photograph("share");
  EXPECT_EQ(TextOf("Plate/Name"), "三叶虫 2级");

  Player.Tap("Targets/Talzo");
  WaitUntilShown("Toast");
  EXPECT_EQ(TextOf("Toast/Plate/Text"), "分享成功！");
  StepFor(1s);
  // The outbox is where `shareAdapter` puts its requests, so one file there shows that the share
  // went through the account entries exactly once.
  const std::vector<Path> letters = FilesIn(Setup.DataFolder / "vesk/outbox");
  ASSERT_THAT(letters, SizeIs(1));
  EXPECT_THAT(Files::ReadText(letters.front()), testing::AllOf(HasSubstr("Talzo"), HasSubstr("Screenshot.png")));

  // This app is not listed as installed, so a message takes the place of a share.
  Player.Tap("Targets/Zuvi");
  StepFor(1s);
  EXPECT_EQ(TextOf("Toast/Plate/Text"), "尚未安装Zuvi");

  Player.Tap("Targets/Save");
  StepFor(1s);
  Photograph("share-saved");
  Player.Tap("Panel/Submit");  // The hint about the permission.
  StepFor(1s);
  EXPECT_EQ(TextOf("Toast/Plate/Text"), "已保存到相册");
  // Saving must leave a single picture in the gallery, and the card in it is as wide as the
  // screen.
  const std::vector<Path> pictures = FilesIn(Gallery::Folder() / "qpz");
  ASSERT_THAT(pictures, SizeIs(1));
  const Bitmap card = Bitmap::Decode(Files::ReadBytes(pictures.front()));
  EXPECT_EQ(card.Width(), Screen::Width());

  // Finds the button next to the targets, because the name "Back" alone does not say which screen
  // it belongs to.
  Player.Tap(Find("Targets")->Parent()->FindChild("Back"));
  StepFor(1s);
  GoHome();
}

}  // namespace
}  // namespace ObelModel
