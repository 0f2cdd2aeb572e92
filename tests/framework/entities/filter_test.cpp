/*
 * Tests an index that lists entities by the components they have. A filter names its components
 * and, in its attribute, the class of entity whose index it belongs to: the index on a Flock
 * serves Birds, but not Foreign, which asks for a Herd. Membership changes as an entity gains or
 * loses components, or by hand.
 */
#include "framework/entities/filter.h"

#include "support/framework_test.h"

namespace ObelModel {
namespace {

using testing::Pointee;

class Wing : public Component {};
class Beak : public Component {};
class Flock : public Entity {};

struct Birds : AFilter<Wing, Beak> {
  static void Describe(TypeBuilder<Birds>& type) { type.Base<IFilter>().Attribute<FilterAttribute>("Flock"); }
};

struct Foreign : AFilter<Wing> {
  static void Describe(TypeBuilder<Foreign>& type) { type.Base<IFilter>().Attribute<FilterAttribute>("Herd"); }
};

struct NoFilter {
  static void Describe(TypeBuilder<NoFilter>& type) { type.Attribute<FilterAttribute>("Flock"); }
};

class FilterTest : public FrameworkTest {
 protected:
  FilterTest() {
    Register<Birds, Foreign>();
    index = Game::Scene()->AddComponent<Flock>()->AddComponent<FilterComponent>();
    // The entity sits two levels below the index, so its direct parent is not the one that holds
    // the lists.
    entity = ComponentFactory::CreateWithParent<FilterEntity>(ComponentFactory::CreateWithParent<Entity>(index));
  }

  const FilterComponent::EntityList* AllBirds() const { return index->GetByFilter(TypeOf<Birds>()); }

  std::shared_ptr<FilterComponent> index;
  std::shared_ptr<FilterEntity> entity;
};

TEST_F(FilterTest, AnEntityIsListedWhileItHasAllTheComponents) {
  entity->AddComponent<Wing>();
  EXPECT_EQ(AllBirds(), nullptr);
  entity->AddComponent(TypeOf<Beak>(), {});
  EXPECT_THAT(AllBirds(), Pointee(ElementsAre(entity)));
  EXPECT_EQ(index->GetByFilter(TypeOf<Foreign>()), nullptr);
  entity->RemoveComponent<Wing>();
  EXPECT_EQ(AllBirds(), nullptr);
}

TEST_F(FilterTest, MembershipsMadeByHandSurviveAReload) {
  // Without an argument list, AddComponent by type leaves the index as it is, unlike the call with
  // {} in the test above. That is why the entity is added by hand.
  entity->AddComponent(TypeOf<Wing>());
  entity->AddComponent(TypeOf<Beak>());
  EXPECT_EQ(AllBirds(), nullptr);
  index->Add(entity);

  Register<NoFilter>();
  EXPECT_THAT(TakeErrors(), ElementsAre("filterSystem: NoFilter 需要继承 IFilterSystem"));
  ASSERT_THAT(AllBirds(), Pointee(ElementsAre(entity)));
  index->Remove(AllBirds()->front());
  // Removal by hand leaves an empty list, whereas losing a component in the test above led to
  // null.
  EXPECT_THAT(AllBirds(), Pointee(IsEmpty()));
}

}  // namespace
}  // namespace ObelModel
