/*
 * Taps three buttons in a scene with a music component and checks for each whether its listeners
 * run and whether the click sounds.
 */
#include "presentation/buttons/button_ex.h"

#include "presentation/audio/music_component.h"
#include "presentation/presentation_types.h"
#include "support/framework_test.h"

namespace ObelModel {
namespace {

using ButtonExTest = FrameworkTest;

TEST_F(ButtonExTest, EveryClickSoundsUnlessTheConfigurationSaysNo) {
  Register(&AddPresentationTypes);
  CopySampleContent();
  WriteContent("mixer.json", R"({"type": "AudioMixer", "Groups": [["Master"]]})");
  // Both collector entries point back to the [Music] object, so its one source plays the effects
  // and its IsPlaying tells whether a click sounded.
  OpenScene(R"([
    {"name": "[Music]", "behaviours": [
      {"type": "AudioSource", "Output": "mixer.json#Master"},
      {"type": "ReferenceCollector", "data": [["[Background]", "."], ["[Effect]", "."]]}]},
    {"name": "Canvas", "behaviours": [{"type": "Canvas"}], "children": [
      {"name": "Plain", "position": [-200, 0], "behaviours": [{"type": "Image"}, {"type": "ButtonEx"}]},
      {"name": "Locked", "behaviours": [{"type": "Image"}, {"type": "ButtonEx", "Interactable": false}]},
      {"name": "Quiet", "position": [200, 0], "behaviours": [
        {"type": "Image"}, {"type": "ButtonEx"}, {"type": "ButtonConfig", "EnableEffect": false}]}]}])");
  const auto music = Game::Scene()->AddComponent<MusicComponent>();

  // A locked button still sounds although its listeners stay silent, whereas a ButtonConfig can
  // mute a working one.
  for (const auto& [name, runsListeners, sounds] :
       {std::tuple("Plain", true, true), std::tuple("Locked", false, true), std::tuple("Quiet", true, false)}) {
    SCOPED_TRACE(name);
    bool hasRun = false;
    Find<ButtonEx>(name)->OnClick.AddListener([&hasRun] { hasRun = true; });
    // Silences the previous round first. Otherwise the sound from Locked could still be playing
    // when Quiet is checked.
    music->StopEffect();
    Player.Tap(name);
    Step();
    EXPECT_EQ(hasRun, runsListeners);
    EXPECT_EQ(Find<AudioSource>("[Music]")->IsPlaying(), sounds);
  }
}

}  // namespace
}  // namespace ObelModel
