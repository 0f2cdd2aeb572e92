#include "support/framework_test.h"

#include "engine/core/text.h"
#include "framework/framework_types.h"
#include "framework/launch_state.h"

namespace ObelModel {
namespace {

class FrameForwarder : public Behaviour {
  void OnFrame() override { Game::EventSystem().Update(); }
  void OnLateFrame() override { Game::EventSystem().LateUpdate(); }
  void OnAppQuit() override { Game::Close(); }
};

}  // namespace

FrameworkTest::FrameworkTest() {
  std::filesystem::copy(SourceFolder() / "sample/content/resources", Paths::Content() / "resources",
                        std::filesystem::copy_options::recursive);
  LaunchState::Get().IsRunning = true;
  const Ref<SceneObject> global = SceneObject::Create("Global");
  global->KeepAcrossScenes();
  global->AddBehaviour<FrameForwarder>();
  Register(&AddFrameworkTypes);
}

void FrameworkTest::Register(void (*addTypes)(Assembly&)) {
  addTypes(Assembly::Model());
  Register<>();
}

std::shared_ptr<std::vector<std::string>> FrameworkTest::RecordEvent(const std::string& eventId) {
  auto runs = std::make_shared<std::vector<std::string>>();
  const auto record = [runs](const std::vector<Value>& arguments) {
    std::vector<std::string> texts;
    std::ranges::transform(arguments, std::back_inserter(texts), &Value::ToString);
    runs->push_back(Join(texts, ","));
  };
  Game::EventSystem().RegisterEvent(eventId, New<EventProxy>(record));
  return runs;
}

}  // namespace ObelModel
