#include "launch/init.h"

#include "engine/assets/content.h"
#include "engine/core/frame_loop.h"
#include "engine/core/text.h"
#include "engine/device/build_settings.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/async/timer_component.h"
#include "framework/entities/filter.h"
#include "framework/helpers/reference_collector.h"
#include "launch/host/aes_helper.h"
#include "launch/host/hotfix.h"
#include "launch/launch_test.h"
#include "sdk/account/vesk.h"

namespace ObelModel {
namespace {

ScriptImage::SignedFiles Entry(const std::string& body) {
  return TestScripts::Build(
      {{"init.lua", "local Init = class('ObelHotfix.Init')\nfunction Init.Start() " + body + " end"}});
}

class InitTest : public LaunchTest {
 protected:
  /// Starts another run that has the sample's object "Global" and these script files.
  void Prepare(const ScriptImage::SignedFiles& files) {
    Restart();
    CopySampleContent();
    BuildSettings::Set("aes_key", "a pass-phrase for tests");
    for (const char* setting : {"aes_iv", "aes_salt"}) BuildSettings::Set(setting, Base64Encode(Bytes(16, 1)));
    BuildSettings::Set("script_public_key", Base64Encode(TestScripts::PublicKey()));
    WriteContent("Hotfix.dll", AsText(AESHelper::AESEncrypt(files.Image)), "Hotfix.dll");
    WriteContent("Hotfix.pdb", AsText(AESHelper::AESEncrypt(files.Symbols)), "Hotfix.pdb");

    auto roots = Content::ReadScene("scenes/launch.json");
    std::erase_if(roots, [](const auto& root) { return root->Name() != "Global"; });
    World::Get().OpenScene("Launch", roots);
  }

  void Start() {
    Find("Global")->AddBehaviour<Init>();
    StepFor(1s);
  }

  /// Empty until a popup has been made.
  template <class T>
  static Ref<T> PopupPart(const char* key) {
    for (const auto& references : Find("UIRoot")->GetBehavioursInChildren<ReferenceCollector>()) {
      return references->GetComponent<T>(key);
    }
    return {};
  }
};

TEST_F(InitTest, RunsAScriptThatAsksThePlayerLogsInAndHearsEveryEvent) {
  Prepare(Entry(R"(
    local host = Game.Hotfix
    host.Update = function() print("update") host.Update = nil end
    host.LateUpdate = function() print("late") host.LateUpdate = nil end
    host.OnApplicationFocus = function(hasFocus) print("focus", hasFocus) end
    host.OnApplicationPause = function(isPaused) print("pause", isPaused) end
    host.OnApplicationQuit = function() print("quit", Game.Scene:GetComponent(TimerComponent) ~= nil, host) end
    print(table.unpack(host:GetHotfixTypes()))

    local popup = await(UIComponent.Instance:Reveal(UIPopupComponent))
    if not await(popup:Spawn(nil, "登录", "以游客身份登录？")) then return end
    local login = TaskSource()
    Vesk.Init()
    VeskLogin.LoginRetEvent:Add(function(result) login:TrySetResult(result) end)
    VeskLogin.Login(VeskChannel.Guest, "", "", "")
    local result = await(login)
    await(Game.Scene:GetComponent(TimerComponent):WaitAsync(100))
    Game.Scene.Name = result.Channel .. " " .. result.RetCode
    await(Waits.Delay(1000)))"));
  Start();
  EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"Client version is newest.", "ObelHotfix.Init", "update", "late"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<MainThreadContext>(SynchronizationContext::Current()));
  EXPECT_EQ(PopupPart<Label>("ContentText")->Text(), "以游客身份登录？");

  Player.Tap(PopupPart<Behaviour>("Submit"));
  StepUntil([] { return Game::Scene()->Name != "ClientM"; });
  EXPECT_EQ(Game::Scene()->Name, "Guest 0");

  OpenScene("[]");
  TakeInfos();
  Application::SetFocus(false);
  Application::SetPaused(true);
  const std::weak_ptr domain = Game::Hotfix().appDomain;
  Shutdown();
  EXPECT_THAT(TakeInfos(), ElementsAre("focus false", "pause true", "quit true ObelModel.Hotfix"));
  EXPECT_TRUE(domain.expired());
}

class Nest : public Component {
 public:
  std::string Note;

  static void Describe(TypeBuilder<Nest>& type) { type.Base<Component>().Field("Note", &Nest::Note); }
};

class NestAwakeSystem final : public ObjectSystem<NestAwakeSystem, AwakeSystem<Nest, int, std::string>> {
  void Awake(Nest& self, int eggs, std::string bird) override { self.Note = Format("{0} {1}", eggs, bird); }
};

struct Nesting : AFilter<Nest> {
  static void Describe(TypeBuilder<Nesting>& type) { type.Base<IFilter>().Attribute<FilterAttribute>("Scene"); }
};

TEST_F(InitTest, ScriptCodeWakesComponentsWithArgumentsFiltersThemAndTakesTurnsOnAKey) {
  Prepare(Entry(R"(
    local index = Game.Scene:AddComponent(FilterComponent)
    local member = ComponentFactory.CreateWithParent(FilterEntity, ComponentFactory.CreateWithParent(Entity, index))
    print(member:AddComponent(Nest, 3, "wren").Note, index:GetByFilter(Nesting)[1] == member)
    print(ComponentFactory.Create(Nest, 1, "tit", false).Note)

    local locks = Game.Scene:AddComponent(CoroutineLockComponent)
    local held = await(locks:Wait(7))
    local leaving = CancellationSource()
    async(function() print(select(2, pcall(await, locks:Wait(7), leaving.Token)).IsCancellation) end)
    async(function() local token = await(locks:Wait(7)) print("next", token.key) token:Dispose() end)
    leaving:Cancel()
    held:Dispose()
    await(Waits.NextFrame())
    print("last", await(locks:Wait(7)).key))"));
  Assembly::Model().Add<Nest, NestAwakeSystem, Nesting>();
  Start();
  EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"3 wren true", "1 tit", "true", "next 7", "last 7"}));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(InitTest, AKeyComesToATaskThatScriptCodeKeepsAndGoesBackWhenTheTaskIsDropped) {
  Prepare(Entry(R"(
    local locks = Game.Scene:AddComponent(CoroutineLockComponent)
    local held = await(locks:Wait(7))
    local second = locks:Wait(7)
    local third = async(function() local token = await(locks:Wait(7)) print("third", token.key) token:Dispose() end)
    held:Dispose()
    await(Waits.NextFrame())
    local token = await(second)
    print("second", token.key, third.IsCompleted)
    token:Dispose()
    await(third)

    locks:Wait(8)
    held = await(locks:Wait(9))
    second = locks:Wait(9)
    third = async(function() print("third", await(locks:Wait(9)).key) end)
    held:Dispose()
    print("granted", second.IsCompleted, third.IsCompleted)
    second = nil
    collectgarbage()
    await(Waits.NextFrame())
    print("given back", locks:Wait(8).IsCompleted, third.IsCompleted))"));
  Start();
  EXPECT_THAT(TakeInfos(), testing::IsSupersetOf(
                               {"second 7 false", "third 7", "granted true false", "third 9", "given back true true"}));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

class Perch : public Component {
 public:
  static void Describe(TypeBuilder<Perch>& type) { type.Base<Component>(); }
};

TEST_F(InitTest, ScriptCodeRegistersItsClassesAndDeclaresFiltersOfItsOwn) {
  // The filters' file has not run when the entry registers the script's classes.
  Prepare(TestScripts::Build({{"init.lua", R"(local Init = class('ObelHotfix.Init')
function Init.Start()
  Game.EventSystem:Add(DLLType.Hotfix, Game.Hotfix:GetHotfixAssembly())
  local index = Game.Scene:AddComponent(FilterComponent)
  local member = ComponentFactory.CreateWithParent(FilterEntity, ComponentFactory.CreateWithParent(Entity, index))
  member:AddComponent(Nest, 3, "wren")
  print("nest", index:GetByFilter(Perching) == nil, index:GetByFilter(Nesting)[1] == member)
  member:AddComponent(Perch)
  print("perch", index:GetByFilter(Perching)[1] == member)
  member:RemoveComponent(Nest)
  print("gone", index:GetByFilter(Perching) == nil)
end)"},
                              {"filters.lua", R"(local Perching = class("ObelHotfix.Perching", FilterAttribute("Scene"))
function Perching:GetFilter() return {Nest, Perch} end
local Roosting = class("ObelHotfix.Roosting", FilterAttribute("Scene"))
local Elsewhere = class("ObelHotfix.Elsewhere", FilterAttribute("Entity"))
function Elsewhere:GetFilter() return {Nest} end)"}}));
  Assembly::Model().Add<Nest, NestAwakeSystem, Nesting, Perch>();
  Start();
  EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"nest true true", "perch true", "gone true"}));
  EXPECT_THAT(TakeErrors(), ElementsAre("filterSystem: Roosting 需要继承 IFilterSystem"));
}

TEST_F(InitTest, KeepsRunningAfterMistakesInTheScript) {
  Prepare(
      Entry("Game.Hotfix.LateUpdate = function() Game.Hotfix.LateUpdate = print error('late') end\nerror('start')"));
  Start();
  EXPECT_THAT(TakeErrors(), ElementsAre("The launch failed at the script's entry, code ScriptError: init.lua:3: start",
                                        "ScriptError: init.lua:2: late"));
  EXPECT_THAT(TakeInfos(), testing::Contains(""));
}

TEST_F(InitTest, AnImageThatDoesNotLoadFailsTheLaunchWithoutAPopupOfTheGame) {
  const auto good = Entry("print('started')");
  const struct {
    ScriptImage::SignedFiles Files;
    const char* ReplacedFile;
    const char* Error;
  } cases[] = {
      {{Bytes(200, 1), good.Symbols}, nullptr, "BadImageError"},
      {CompileScripts({}).Sign(Bytes(Signing::KeySize, 9)), nullptr, "signature"},
      {good, "Hotfix.pdb", "CryptographicError"},
      {TestScripts::Build({}), nullptr, "no class ObelHotfix.Init"},
  };
  for (const auto& [files, replacedFile, error] : cases) {
    SCOPED_TRACE(error);
    Prepare(files);
    if (replacedFile) WriteContent(replacedFile, "no cipher text");
    Start();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("The launch failed at the script image"), HasSubstr(error))));
    EXPECT_THAT(TakeInfos(), testing::Not(testing::Contains("started")));
    EXPECT_FALSE(Game::Hotfix().start || Game::Hotfix().GetHotfixTypes());
    EXPECT_FALSE(PopupPart<Label>("ContentText"));
  }
}

TEST_F(InitTest, AnAssemblyWithoutTheEntryMethodLoadsAndDoesNothing) {
  Prepare(
      TestScripts::Build({{"init.lua", "local Init = class('ObelHotfix.Init')\nfunction Init.Start(x) error() end"}}));
  Start();
  EXPECT_TRUE(Game::Hotfix().start);
}

TEST_F(InitTest, WithoutTheServerSettingsNothingElseStarts) {
  Prepare(Entry(""));
  WriteContent("config/game_servers.json", "{");
  EXPECT_FALSE(Init::IsRunning());
  Find("Global")->AddBehaviour<Init>();
  EXPECT_TRUE(Init::IsRunning());
  EXPECT_FALSE(Nimbex::Vesk::Vesk::isDebug());

  Step(10);
  Application::SetFocus(false);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("game_servers.json")));
  EXPECT_FALSE(Game::Scene()->GetComponent<TimerComponent>());
  EXPECT_FALSE(Game::Hotfix().appDomain);
}

}  // namespace
}  // namespace ObelModel
