/*
 * Checks a tree of counts whose paths are split at underscores, and the badges that display them.
 * A value set on a leaf is summed upwards over the following frames, so tests step before they
 * read a parent. A leaf's listener hears a change at once, and a count set while nobody listens is
 * held for the first listener to come. The badge tests open a scene whose label follows one path.
 */
#include "engine/ui/label.h"
#include "presentation/presentation_types.h"
#include "presentation/reddot/reddot_component.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

class ReddotTest : public FrameworkTest {
 protected:
  ReddotTest() {
    Register(&AddPresentationTypes);
    dots = Game::Scene()->AddComponent<ReddotComponent>();
  }

  std::shared_ptr<ReddotComponent> dots;
  std::vector<int> heard;
  // Appends to heard, so a test can compare the order and number of calls as well as the last
  // value.
  const Action<int> listener = [this](int count) { heard.push_back(count); };
};

TEST_F(ReddotTest, SumsClimbOneLevelAFrameAlsoThroughANodeNamedRoot) {
  dots->AddListener("A", listener);
  dots->ChangeValue("A_Root_C", 3);
  dots->ChangeValue("A_Root_D", 4);
  // One frame brings 3 + 4 = 7 to A_Root, but A and its listener get the sum only in a later
  // frame.
  Step();
  EXPECT_EQ(dots->GetValue("A_Root"), 7);
  EXPECT_THAT(heard, IsEmpty());
  Step(3);
  EXPECT_THAT(heard, ElementsAre(7));
  // Sums stop below the root, which stays at 0 while A holds 7.
  EXPECT_EQ(dots->Root()->Value(), 0);
  // The count takes in every level: A, A_Root, A_Root_C and A_Root_D.
  EXPECT_EQ(dots->Root()->ChildrenCount(), 4);
}

TEST_F(ReddotTest, AHeldCountGoesToTheFirstListenerAndThenOnlyChangesDo) {
  dots->ChangeValue("Mail", 2);
  dots->AddListener("Mail", listener);
  dots->ChangeValue("Mail", 2);
  // From 2 this gives 1 and 0. The third call finds 0 and neither goes below it nor calls the
  // listener.
  for (int i = 0; i < 3; ++i) dots->ReduceOne("Mail");
  dots->RemoveListener("Mail", listener);
  dots->ChangeValue("Mail", 9);
  EXPECT_THAT(heard, ElementsAre(2, 1, 0));
}

TEST_F(ReddotTest, ANodeWithChildrenHasNoCountOfItsOwn) {
  dots->ChangeValue("A", 5);
  // Asking for a node creates it. A thereby stops being a leaf, and the next sum over its children
  // replaces the 5 with 0.
  dots->GetTreeNode("A_B");
  Step();
  EXPECT_EQ(dots->GetValue("A"), 0);

  EXPECT_THAT([this] { dots->ChangeValue("A", 1); }, ThrowsWith("can't direct modify leaf's value. path = A"));
  for (const int count : {1, 2}) {
    dots->ChangeValue("A_B", count);
    Step();
    EXPECT_EQ(dots->GetValue("A"), count);
  }
}

TEST_F(ReddotTest, RemovingANodeForgetsThePathsBelowIt) {
  dots->ChangeValue("A_B_C", 3);
  dots->ChangeValue("A_Bee", 1);
  Step(2);
  // A_B exists here only as a step on the way to A_B_C. It can be removed once it has been asked
  // for by its own path.
  EXPECT_FALSE(dots->RemoveTreeNode("A_B")) << "That path has not been used.";
  dots->GetTreeNode("A_B");
  EXPECT_TRUE(dots->RemoveTreeNode("A_B"));
  Step();
  // The 3 below A_B is gone, while A_Bee keeps its 1 although its path starts with the same
  // letters.
  EXPECT_EQ(dots->GetValue("A"), 1);

  // The removed path is built anew, and A becomes 5 + 1 = 6.
  dots->ChangeValue("A_B_C", 5);
  Step(2);
  EXPECT_EQ(dots->GetValue("A"), 6);
  EXPECT_TRUE(dots->RemoveTreeNode("A_Bee"));
}

TEST_F(ReddotTest, RefusesMalformedPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "now is null."}, {"A_", "should not end with _"}, {"_A", "continuous _"}, {"A__B", "continuous _"}};
  for (const auto& [path, message] : cases)
    EXPECT_THAT([&] { dots->GetValue(path); }, ThrowsWith<ArgumentError>(message));
}

TEST_F(ReddotTest, ABadgeShowsItsCountWhileItIsEnabled) {
  dots->ChangeValue("Mail", 3);
  OpenScene(
      R"([{"name": "Badge", "behaviours": [{"type": "Label"}, {"type": "ReddotUI", "Path": "Mail", "_count": "."}]}])");
  EXPECT_EQ(Find<Label>("Badge")->Text(), "3");
  // Zero hides the badge by scaling it to nothing. The object itself stays active.
  dots->ChangeValue("Mail", 0);
  EXPECT_EQ(Find("Badge")->LocalScale(), Vector3(0));

  Find("Badge")->SetActive(false);
  // The badge is disabled during this change, so it has to fetch the 4 when it is enabled again.
  dots->ChangeValue("Mail", 4);
  Find("Badge")->SetActive(true);
  EXPECT_EQ(Find<Label>("Badge")->Text(), "4");
  EXPECT_EQ(Find("Badge")->LocalScale(), Vector3(1));
}

TEST_F(ReddotTest, ABadgeShowsItsCountOnEveryLoadOfItsScreenAndHidesAtZero) {
  // Its screen writes the count after the badge has woken, the same count on every visit.
  const auto visit = [this](int count) {
    // The label starts as a question mark, so a badge that is not written to on a later visit
    // fails the test, even though the count has not changed.
    OpenScene(R"([{"name": "Badge", "behaviours": [
        {"type": "Label", "Text": "?"}, {"type": "ReddotUI", "Path": "Home_Evolve", "_count": "."}]}])");
    Step();
    dots->ChangeValue("Home_Evolve", count);
  };
  visit(0);
  EXPECT_EQ(Find("Badge")->LocalScale(), Vector3(0)) << "The first visit, with nothing new";
  for (int again = 0; again < 2; ++again) {
    visit(2);
    EXPECT_EQ(Find<Label>("Badge")->Text(), "2");
    EXPECT_EQ(Find("Badge")->LocalScale(), Vector3(1));
  }

  // A count held for the first listener is still held until a badge takes it.
  Find("Badge")->SetActive(false);
  dots->ChangeValue("Home_Evolve", 5);
  EXPECT_TRUE(dots->GetTreeNode("Home_Evolve")->IsCached);
  // Adding the listener delivers the held 5 and clears the mark, so a later listener would not be
  // given it again.
  dots->AddListener("Home_Evolve", listener);
  EXPECT_THAT(heard, ElementsAre(5));
  EXPECT_FALSE(dots->GetTreeNode("Home_Evolve")->IsCached);
}

}  // namespace
}  // namespace ObelModel
