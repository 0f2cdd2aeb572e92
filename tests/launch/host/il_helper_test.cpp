#include "launch/host/il_helper.h"

#include "engine/core/text.h"
#include "framework/game.h"
#include "launch/host/adaptors.h"
#include "launch/host/web_socket.h"
#include "launch/launch_test.h"
#include "sdk/cloud/core/inimbex.h"

namespace ObelModel {
namespace {

using Interpreted = std::shared_ptr<ScriptObject>;

/// Compiled code that takes what script code hands in.
struct Receiver {
  std::shared_ptr<IAsyncStateMachine> Machine;
  std::shared_ptr<IDisposable> Disposable;
  std::shared_ptr<IEnumerable> Enumerable;

  static Receiver& Get() { return Global<Receiver>::Get(); }

  template <class T>
  static std::vector<T> Sort(std::vector<T> list, const Comparison<T>& compare) {
    std::ranges::sort(list, [&](const T& a, const T& b) { return compare(a, b) < 0; });
    return list;
  }

  static void Describe(TypeBuilder<Receiver>& type) {
    type.StaticProperty("It", &Get)
        .Field("Machine", &Receiver::Machine)
        .Field("Disposable", &Receiver::Disposable)
        .Field("Enumerable", &Receiver::Enumerable)
        .Static("Sort", &Sort<int>)
        .Static("Sort", &Sort<Interpreted>);
  }
};

struct EchoSocket : IWebSocket {
  void Open() override { OnOpen(Share(*this)); }
  void Send(std::string_view message) override { OnMessage(Share(*this), std::string(message)); }
  void SendBinary(ByteView data) override { OnBinary(Share(*this), {data.begin(), data.end()}); }
  void Close() override {
    OnError(Share(*this), "gone");
    OnClosed(Share(*this), 1000, "bye");
  }
};

template <bool IsMarked>
struct Bystander {
  Bystander() { Console::Info(IsMarked ? "marked" : "unmarked"); }

  static void Describe(TypeBuilder<Bystander>& type) {
    if (IsMarked) type.template Attribute<ILAdapterAttribute>();
  }
};

class ILHelperTest : public LaunchTest {
 protected:
  void TearDown() override {
    domain.reset();
    LaunchTest::TearDown();
  }

  Value Run(const std::string& body, const std::string& classes = {}) {
    Assembly::Model().Add<Receiver, EchoSocket>();
    TestScripts::Load(domain.emplace(), {TestScripts::Main(body), {"classes.lua", classes}});
    ILHelper::InitInterpreter(*domain);
    return TestScripts::RunMain(*domain);
  }

  std::optional<ScriptDomain> domain;
};

TEST_F(ILHelperTest, ScriptCodeReachesEveryClassThatTheGameUses) {
  const std::string_view names =
      "AppUpdate ActionHelper AllCameras AppConfigHelper AppVersion AppleControl ApplicationHelper AtlasComponent "
      "BurstTextComponent ButtonConfig ButtonEx ButtonStateEx CaptureScreenshotComponent ComponentView CreatureInfo "
      "Define Entity EventAttribute EventProxy EventSystem EventTriggerEx EventTriggerHelper EvolveDrag EvolveMove "
      "ExtinctionDrag ExtinctionDrop GMCodeAttribute Game SceneObjectHelper GameServerConfigHelper Hotfix "
      "HttpErrorAttribute IdGenerater LayerNames LevelTiledUI Log LoginChannel MobileHelper MusicComponent "
      "PermissionHelper PostProcessingManager RecyclableScrollView ReddotComponent SceneSize SpriteSwap "
      "StoryLineController StringHelper TabGroup TimerComponent TransformHelper TutorialAction TutorialConfig "
      "TutorialEventListener TutorialEvolveConfig TutorialInfo TutorialRect TutorialStep TutorialTrigger "
      "UIButtonHelper UIConfig UIPopupComponent UIProperty UIUtils WebSocketOPAttribute ReferenceCollector "
      "HttpDnsService IHttpDnsService IQuorlAgent Vesk VeskBaseRet VeskFriend VeskFriendReqInfo VeskLogin VeskLoginRet "
      "VeskNotice VeskNoticeInfo VeskNoticePictureInfo VeskNoticeRet VeskNoticeTextInfo VeskPush VeskReport VeskTools "
      "VeskWebView";
  const auto found = Run(Format(R"(
    local found = {{}}
    for name in ("{0}"):gmatch("%S+") do found[name] = select(2, pcall(function() return _G[name] end)) end
    return found)",
                                names))
                         .As<std::map<std::string, Value>>();

  for (const std::string& name : Split(names, " ")) {
    const Value& type = found.at(name);
    if (type.Kind() != TypeKind::Type) {
      ADD_FAILURE() << type.ToString();
      continue;
    }
    const auto offersSomething = [](const Type& each) {
      const TypeMembers& members = each.Members();
      const bool isRoot = each == TypeOf<Behaviour>() || each == TypeOf<Managed>();
      return !isRoot && members.Fields.size() + members.Methods.size() + members.Constructors.size() +
                                each.Shape().EnumMembers.size() >
                            0;
    };
    EXPECT_TRUE(type.As<Type>().WalkBases(offersSomething)) << name;
  }
}

TEST_F(ILHelperTest, EveryDescribedCallbackOfTheGameTakesAScriptFunction) {
  Run("");
  std::set<const Type*> seen;
  std::vector<std::string> refused;
  const std::function<void(const Type&, const std::string&)> visit = [&](const Type& type, const std::string& place) {
    if (type.Kind() == TypeKind::Callback && !domain->Delegates().Allows(type)) refused.push_back(place);
    if (type.Kind() != TypeKind::Class || !seen.insert(&type).second) return;
    for (const FieldInfo& field : type.Members().Fields) visit(*field.ValueType, type.Name() + "." + field.Name);
    for (const auto* methods : {&type.Members().Methods, &type.Members().Constructors}) {
      for (const MethodInfo& method : *methods) {
        for (const Type* parameter : method.Parameters) {
          visit(*parameter, (Contains(type.Name(), "<") ? place : type.Name()) + "." + method.Name);
        }
      }
    }
  };
  for (const Type* type : Assembly::Model().Types()) visit(*type, {});

  // The game listens to none of these services of the account SDK.
  EXPECT_THAT(
      refused,
      testing::Each(testing::MatchesRegex("Vesk(Account|Crash|Extend|Group|LBS|Tools)\\.\\w+Event\\.(Add|Remove)")));
}

TEST_F(ILHelperTest, ConvertorsOpenCompiledDelegateTypesToScriptFunctions) {
  Run(R"(
    print(table.concat(Receiver.Sort({2, 3, 1}, function(a, b) return b - a end)))
    local old, young = Main(), Main()
    old.Age, young.Age = 500, 60
    print(Receiver.Sort({old, young}, function(a, b) return a.Age - b.Age end)[1] == young)

    local socket = EchoSocket()
    for _, event in ipairs{"OnOpen", "OnMessage", "OnBinary", "OnError", "OnClosed"} do
      socket[event] = function(from, ...) print(event, is(from, IWebSocket), ...) end
    end
    socket:Open() socket:Send("hi") socket:SendBinary("01") socket:Close())");
  EXPECT_THAT(TakeInfos(), ElementsAre("321", "true", "OnOpen true", "OnMessage true hi", "OnBinary true 01",
                                       "OnError true gone", "OnClosed true 1000 bye"));

  Run(R"(Tweens.Float(function() return 1 end, function(value) print(value) end, 3, 2 / 60)
           :WithEase("Linear"):OnComplete(function() print("done") end))");
  Step(3);
  EXPECT_THAT(TakeInfos(), ElementsAre(StartsWith("2"), "3.0", "done"));
}

TEST_F(ILHelperTest, ScriptCodeHearsTheServerDirectorysAnswers) {
  Nimbex::INimbex::Instance();  // Its pump delivers them.
  WriteContent("streaming/servers.json", R"([{"id": 7, "name": "Sea", "children": [
    {"id": 1, "name": "Reef", "url": "tcp://reef"}]}])");
  Run(R"(
    local directory, settings = SevrinFactory.CreateInstance(), SevrinInitInfo()
    settings.Url = "servers.json"
    assert(directory:Initialize(settings))
    directory.QueryTreeEvent:Add(function(_, tree) print(tree.TreeId, tree.NodeList[2]:GetNode().Url) end)
    directory.QueryLeafEvent:Add(function(result, node) print(result.ErrorCode, node) end)
    directory:QueryTree(7)
    directory:QueryLeaf(7, 2))");
  Step();
  EXPECT_THAT(TakeInfos(), ElementsAre("7 tcp://reef", "LeafNotFound nil"));
}

TEST_F(ILHelperTest, ScriptCodeSendsDataReports) {
  Run(R"(
    local agent = IQuorlAgent.Instance
    agent:Initialize("obel", "test", true)
    local info = CustomInfo({k = "v"})
    print(agent:RealTimeReportEvent(1, "fed", info, true), agent:RealTimeReportEvent(1, "fed", nil, true))
    print(agent:RealTimeReportBinary(1, "raw", "ab", 9, true), agent:RealTimeReportBinary(1, "raw", nil, 0, true))
    for key, value in pairs{text = "7", number = 1 << 40, flag = true} do agent:SetStringDeviceInfo(key, value) end
    print(agent:GetStringDeviceInfo("text"), agent:GetLongDeviceInfo("number"), agent:GetBoolDeviceInfo("flag")))");
  EXPECT_THAT(TakeInfos(), ElementsAre("0 -1", "0 -1", "7 1099511627776 true"));
  EXPECT_THAT(Files::ReadText(Paths::PersistentData() / "reports/events.jsonl"),
              testing::AllOf(HasSubstr(R"("00000001000000016b0000000176")"), HasSubstr(R"("6162")")));
}

TEST_F(ILHelperTest, WrappersCallTheMethodsOfScriptObjects) {
  Run(R"(
    local crab, it = Crab(), Receiver.It
    it.Machine, it.Disposable, it.Enumerable = crab, crab, crab
    assert(it.Machine == crab and it.Disposable == crab))",
      R"(
local Walker = class("Test.Walker", IAsyncStateMachine, IDisposable)
function Walker:MoveNext()
  print("step")
  function Walker:MoveNext() print("looked up again") end
  function Walker:Dispose() error("pinched") end
end
function Walker:SetStateMachine(machine) print(machine == self) end

local Crab = class("Test.Crab", Walker, IEnumerable)
function Crab:GetEnumerator() return self end)");
  const Receiver& it = Receiver::Get();

  it.Disposable->Dispose();
  it.Machine->MoveNext();
  it.Machine->MoveNext();
  it.Machine->SetStateMachine(it.Machine);
  EXPECT_THAT(TakeInfos(), ElementsAre("step", "step", "true"));
  EXPECT_THAT([&] { it.Disposable->Dispose(); }, ThrowsWith<ScriptError>("classes.lua:6: pinched"));
  EXPECT_EQ(it.Enumerable->GetEnumerator().As<Interpreted>(), dynamic_cast<ScriptWrapper&>(*it.Machine).ILInstance());
  EXPECT_EQ(Value::Of(it.Machine).ToString(), "Test.Crab");
}

TEST_F(ILHelperTest, OnlyAClassThatNamesAnInterfaceIsWrappedAsOne) {
  Run("Receiver.It.Disposable = Shell() assert(not pcall(function() Receiver.It.Enumerable = Shell() end))",
      "local Shell = class('Shell', IDisposable)\nfunction Shell:ToString() return 'a shell' end");
  EXPECT_EQ(Value::Of(Receiver::Get().Disposable).ToString(), "a shell");
}

TEST_F(ILHelperTest, MakesOnlyMarkedClassesWhenItLooksForAdaptors) {
  Assembly::Model().Add<Bystander<false>, Bystander<true>>();
  Run("");
  EXPECT_THAT(TakeInfos(), ElementsAre("marked"));
}

TEST_F(ILHelperTest, AMistakeInAnEventHandlerIsLoggedAndTheNextOneRuns) {
  Run(R"(local events = Game.EventSystem
    events:RegisterEvent("Fed", EventProxy(function() error("choked") end))
    events:RegisterEvent("Fed", EventProxy(function(arguments) print(table.unpack(arguments)) end))
    events:Run("Fed", Main(), 3))");
  EXPECT_THAT(TakeErrors(), ElementsAre("ScriptError: main.lua:2: choked"));
  EXPECT_THAT(TakeInfos(), ElementsAre("Test.Main 3"));
}

}  // namespace
}  // namespace ObelModel
