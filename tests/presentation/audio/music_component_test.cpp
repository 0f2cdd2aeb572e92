/*
 * Checks music and effect playback, the per-channel switches and the handling of missing or
 * unreadable clips. The fixture opens a scene in which a ReferenceCollector leads from the music
 * object to one source for background and one for effects, both routed to groups of a single
 * mixer. The tests then drive the component and read the results from those sources, the mixer
 * levels and the error log.
 */
#include "presentation/audio/music_component.h"

#include "engine/audio/audio_clip.h"
#include "presentation/presentation_test.h"

namespace ObelModel {
namespace {

class MusicComponentTest : public PresentationTest {
 protected:
  MusicComponentTest() {
    WriteContent("broken.mp3", "no sound", "Assets/Res/Art/Music/PobbSound/3.mp3");
    // The three groups start at level 1, which neither state of a switch writes, so an untouched
    // level can be told from one that was set.
    WriteContent("mixer.json", R"({"type": "AudioMixer", "Groups": [
      ["Master"], ["Background", 1, "Master"], ["Effect", 1, "Master"], ["VoiceOver", 1, "Master"]]})");
    OpenScene(R"([
      {"name": "[Music]", "behaviours": [{"type": "ReferenceCollector", "data": [["[Background]", "Bg"], ["[Effect]", "Fx"]]}]},
      {"name": "Bg", "behaviours": [{"type": "AudioSource", "Output": "mixer.json#Background"}]},
      {"name": "Fx", "behaviours": [{"type": "AudioSource", "Output": "mixer.json#Effect"}]}])");
    music = Game::Scene()->AddComponent<MusicComponent>();
    background = Find<AudioSource>("Bg");
    effects = Find<AudioSource>("Fx");
  }

  std::shared_ptr<MusicComponent> music;
  Ref<AudioSource> background;
  Ref<AudioSource> effects;
};

TEST_F(MusicComponentTest, TheCurrentMusicIsRestartedOnlyOnRequest) {
  Await(music->PlayBg(MusicType::Background::Background_01));
  EXPECT_TRUE(background->IsPlaying());
  // Pausing keeps the clip, so the next request is for the music that is already current and
  // leaves it paused unless a restart is asked for.
  music->PauseBg();
  Await(music->PlayBg(MusicType::Background::Background_01, false));
  EXPECT_FALSE(background->IsPlaying());
  Await(music->PlayBg(MusicType::Background::Background_01, true));
  EXPECT_TRUE(background->IsPlaying());

  music->StopBg();
  EXPECT_FALSE(background->Clip() || background->IsPlaying());
}

TEST_F(MusicComponentTest, SwitchesSetTheMixerOnChangeAndKeepNewSoundsFromStarting) {
  const auto levels = [mixer = background->Output->Mixer()] {
    return std::array{*mixer->Level("Background"), *mixer->Level("Effect"), *mixer->Level("VoiceOver")};
  };
  const auto turnAll = [this](bool on) {
    music->SetBackgound(on);
    music->SetEffect(on);
    music->SetVoiceOver(on);
  };
  // The switches start on, so this is no change and the mixer keeps its 1s.
  turnAll(true);
  EXPECT_THAT(levels(), ElementsAre(1, 1, 1));
  turnAll(false);
  EXPECT_THAT(levels(), ElementsAre(-100, -100, -100));
  // With the switches off, a request still completes normally but starts no sound.
  Await(music->PlayBg(MusicType::Background::Background_01));
  Await(music->PlayEffect(MusicType::Others::Seal));
  EXPECT_FALSE(background->IsPlaying() || effects->IsPlaying());

  turnAll(true);
  EXPECT_THAT(levels(), ElementsAre(-2, -6, -1));
  Await(music->PlayEffect(MusicType::Others::Seal, 1.2f));
  EXPECT_TRUE(effects->IsPlaying());
  EXPECT_EQ(effects->Pitch(), 1.2f);
}

TEST_F(MusicComponentTest, OnlyUnreadableMusicFailsItsTask) {
  Await(music->PlayBgMusic("None"));
  Await(music->PlayEffectMusic("None"));
  // The enum value 3 leads to the address ending in PobbSound/3, the unreadable clip. As an effect
  // it is only logged, while the same clip requested as background music below throws.
  Await(music->PlayEffect(MusicType::PobbSound{3}));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Audio doesn't exist. Path = Assets/Res/Art/Music/None.mp3'",
                          "Audio doesn't exist. Path = Assets/Res/Art/Music/None.mp3", HasSubstr("broken.mp3")));
  EXPECT_THROW(Await(music->PlayBgMusic("PobbSound/3")), ContentError);
}

}  // namespace
}  // namespace ObelModel
