/*
 * Tests the life of entities and components: how they are made, woken, listed, disposed, pooled
 * and given ids. The systems registered by the fixture write to a global journal when they run, so
 * a test can read there which ones ran, in what order and what they saw. Several tests call Step
 * between a disposal and their look at the views.
 */
#include "engine/core/text.h"
#include "framework/async/time_helper.h"
#include "framework/config/config_component.h"
#include "framework/entities/env.h"
#include "framework/helpers/layer_names.h"
#include "framework/launch_state.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

struct Journal {
  std::vector<std::string> Lines;
};

std::vector<std::string>& Lines() { return Global<Journal>::Get().Lines; }

class Fin : public Component {};
class TailFin : public Fin {};
class Gene : public Component, public ISerializeToEntity {};
class Settings : public AConfigComponent {};
class Fish : public Entity {};

class Stubborn : public Component {
  void Dispose() override { throw InvalidOperationError("Not me."); }
};

class FinAwakeSystem final : public ObjectSystem<FinAwakeSystem, AwakeSystem<Fin>> {
  void Awake(Fin& self) override {
    const auto entity = self.GetEntity();
    // Shows the state at the moment of waking. For a component being added, the entity is already
    // set but does not list it yet, hence "True, listed False" in the tests.
    Lines().push_back(
        Format("awake, has entity {0}, listed {1}", entity != nullptr, entity && entity->GetComponent<Fin>()));
  }
};

class FinSizeSystem final : public ObjectSystem<FinSizeSystem, AwakeSystem<Fin, int64_t, std::string>> {
  void Awake(Fin& /*self*/, int64_t size, std::string unit) override {
    Lines().push_back(Format("{0} {1}", size, unit));
  }
};

template <class T>
class Obituary final : public ObjectSystem<Obituary<T>, DestroySystem<T>> {
  // Takes the name from the view, so the view must still exist when the Destroy systems run.
  void Destroy(T& self) override { Lines().push_back("destroy " + self.ViewGO->Name()); }
};

class EntityTest : public FrameworkTest {
 protected:
  // The initialiser of fish runs before this body, so fish is older than these systems. Its
  // Destroy system is still found when it is disposed.
  EntityTest() { Register<FinAwakeSystem, FinSizeSystem, Obituary<Fin>, Obituary<Fish>>(); }

  std::shared_ptr<Fish> fish = Game::Scene()->AddComponent<Fish>();
};

TEST_F(EntityTest, EveryWayOfMakingAComponentGivesItAView) {
  const std::shared_ptr<Component> made[] = {New<Gene>(), TypeOf<Gene>().Create().As<std::shared_ptr<Component>>(),
                                             Game::ObjectPool()->Fetch<Gene>(), ComponentFactory::Create<Gene>(false)};
  for (const auto& component : made) {
    EXPECT_EQ(component->ViewGO->Path(), "Global/Gene");
    EXPECT_EQ(LayerNames::GetLayerStr(component->ViewGO->Layer()), "Hidden");
    // The view holds its component weakly and so does not keep it alive.
    EXPECT_EQ(component->ViewGO->GetBehaviour<ComponentView>()->Component.lock(), component);
  }
  EXPECT_EQ(fish->AddComponent(made[0])->ViewGO->Path(), "Global/Scene/Fish/Gene");
  EXPECT_FALSE(fish->AddComponent<Settings>()->ViewGO);
}

TEST_F(EntityTest, HoldsOneComponentOfEachExactClass) {
  const auto tail = fish->AddComponent<TailFin>();
  EXPECT_EQ(fish->GetComponent<Fin>(), nullptr);
  const auto fin = fish->AddComponent(TypeOf<Fin>());

  const auto isRefused = ThrowsWith(Format("AddComponent, component already exist, id: {0}, component: Fin", fish->Id));
  EXPECT_THAT([this] { fish->AddComponent<Fin>(); }, isRefused);
  EXPECT_THAT([this] { fish->AddComponent(New<Fin>()); }, isRefused);
  EXPECT_THROW(fish->AddComponent(TypeOf<Env>()), InvalidCastError);
  EXPECT_THAT(fish->GetComponents(), ElementsAre(tail, fin));
  // One line for three attempts to add a Fin: the two refused ones fail before waking anything.
  // The TailFin wakes no system of its base class either.
  EXPECT_THAT(Lines(), ElementsAre("awake, has entity True, listed False"));

  fish->RemoveComponent<TailFin>();
  EXPECT_TRUE(tail->IsDisposed());
  EXPECT_THAT(fish->GetComponents(), ElementsAre(fin));
}

TEST_F(EntityTest, OnlyTheAwakeSystemsOfExactlyTheArgumentsRun) {
  ComponentFactory::Create<Fin, int64_t, std::string>(7, "cm");
  // An int does not pass for an int64_t here. No system takes exactly these types, so 8 leaves no
  // line and raises no error.
  ComponentFactory::Create<Fin, int, std::string>(8, "cm");
  fish->AddComponent<Fin>(int64_t{9}, std::string("mm"));
  EXPECT_THAT(Lines(), ElementsAre("7 cm", "9 mm"));
}

TEST_F(EntityTest, ArgumentsKnownAtRunTimeWakeTheSystemsTheyConvertTo) {
  const Value size[] = {Value::Of(7), Value::Of("cm")};
  ComponentFactory::Create(TypeOf<Fin>(), size);
  // Run-time arguments are converted, which is how the int 7 above reaches the int64_t system.
  // "big" cannot become a number, so it wakes nothing.
  const Value notASize[] = {Value::Of("big"), Value::Of("cm")};
  ComponentFactory::CreateWithParent(TypeOf<Fin>(), fish, notASize);
  EXPECT_EQ(std::static_pointer_cast<Fish>(ComponentFactory::CreateWithId(TypeOf<Fish>(), 5, {}))->Id, 5);
  EXPECT_THROW(ComponentFactory::CreateWithId(TypeOf<Fin>(), 5, size), InvalidCastError);
  fish->AddComponent(TypeOf<Fin>(), {});
  EXPECT_THAT(Lines(), ElementsAre("7 cm", "awake, has entity True, listed False"));
}

TEST_F(EntityTest, IsDisposedBeforeItsComponentsAndDespiteOneThatFails) {
  fish->AddComponent<Stubborn>();
  const auto fin = fish->AddComponent<Fin>();
  const int64_t finId = fin->InstanceId;
  Lines().clear();

  fish->Dispose();
  fish->Dispose();
  Step();
  // The entity reports before its component, and once despite two calls of Dispose. Stubborn was
  // added before fin, yet its error is only logged and fin is disposed as well.
  EXPECT_THAT(Lines(), ElementsAre("destroy Fish", "destroy Fin"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not me.")));
  EXPECT_FALSE(fish->ViewGO || fin->ViewGO || Game::EventSystem().Get(finId));
}

TEST_F(EntityTest, DeserialisingKeepsOnlyTheStoredComponents) {
  fish->AddComponent<Fin>();
  const auto gene = fish->AddComponent<Gene>();
  // Gene is marked ISerializeToEntity and Fin is not, so EndInit drops the Fin.
  fish->EndInit();
  EXPECT_THAT(fish->GetComponents(), ElementsAre(gene));
}

TEST_F(EntityTest, APooledEntityAndItsComponentsComeBackUnderNewIds) {
  const auto pooled = ComponentFactory::CreateWithId<Fish>(5);
  const auto gene = pooled->AddComponent<Gene>();
  const int64_t lastId = gene->InstanceId;
  EXPECT_EQ(pooled->Id, 5);
  pooled->Dispose();
  Step();
  EXPECT_EQ(gene->ViewGO->Path(), "Global/ObjectPool/Genes/Gene");

  EXPECT_EQ(ComponentFactory::Create<Fish>(), pooled);
  EXPECT_GT(pooled->InstanceId, lastId);
  // The 5 chosen at the first creation is gone: when no id is given, Id equals the new InstanceId.
  EXPECT_EQ(pooled->Id, pooled->InstanceId);
  EXPECT_NE(pooled->GetParent<ComponentQueue>(), nullptr);
  EXPECT_EQ(pooled->AddComponent<Gene>(), gene);

  pooled->Dispose();
  Game::ObjectPool()->Clear();
  Step();
  EXPECT_FALSE(gene->ViewGO);
  // The variable gene keeps the old object alive, so a new one cannot get the same address by
  // chance.
  EXPECT_NE(ComponentFactory::Create<Gene>(), gene);
}

TEST_F(EntityTest, TheRootsExistOnlyWhileRunningAndAreMadeAnewAfterClosing) {
  // Weak, so that the test does not itself keep the scene alive.
  const std::weak_ptr<Scene> scene = Game::Scene();
  Game::Close();
  Step();
  EXPECT_TRUE(fish->IsDisposed() && scene.expired());
  EXPECT_EQ(Find("Global")->ChildCount(), 0);
  EXPECT_EQ(Game::Scene()->Name, "ClientM");

  LaunchState::Get().IsRunning = false;
  EXPECT_EQ(Game::Scene(), nullptr);
  EXPECT_THROW(ComponentFactory::Create<Gene>(), NullReferenceError);
  EXPECT_THAT(TakeInfos(), ElementsAre("Game didn't run by init scene!", "Game didn't run by init scene!"));
}

TEST_F(EntityTest, IdsCarryTheAppTheSecondAndACounter) {
  // The low 16 bits count: 0x10003 becomes 3, which is placed from bit 48 up. In the second kind
  // of id the seconds start at bit 16, above a counter. Both ids end in 1, so the two kinds are
  // counted separately.
  IdGenerater::SetAppId(0x10003);
  EXPECT_EQ(IdGenerater::GenerateInstanceId(), (int64_t{3} << 48) + 1);
  const int64_t id = IdGenerater::GenerateId();
  EXPECT_EQ(id, (int64_t{3} << 48) + (TimeHelper::ClientNowSeconds() << 16) + 1);
  EXPECT_EQ(IdGenerater::GetAppId(id), 3);
}

TEST_F(EntityTest, AnEnvGivesItsObjectsOnlyAsWhatTheyAre) {
  Env env;
  EXPECT_EQ(env.Get<int>(EnvKey::ChannelError), std::nullopt);
  EXPECT_THROW(env[EnvKey::ChannelError], KeyNotFoundError);
  env.Set(EnvKey::ChannelError, Value::Of(fish));
  EXPECT_EQ(env.Get<std::shared_ptr<Entity>>(EnvKey::ChannelError), fish);
  // Add replaces the value that Set stored. Reading the int as a float is then refused instead of
  // converted, and the message says so.
  env.Add(EnvKey::ChannelError, Value::Of(4));
  EXPECT_THAT([&] { env.Get<float>(EnvKey::ChannelError); }, ThrowsWith("不能把int转换为float"));
}

}  // namespace
}  // namespace ObelModel
