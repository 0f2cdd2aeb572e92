/*
 * Renders the mix into memory and works out what is heard by measuring the strength of two known
 * tones. One clip changes from the low tone to the high one after a second, so the tone also tells
 * how far playback has come. Frames and mix advance together in tenths of a second, and the
 * expected tones follow from adding up the listens so far.
 */
#include <sndfile.h>

#include <numbers>

#include "engine/assets/content.h"
#include "engine/audio/audio_source.h"
#include "engine/timeline/director.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

constexpr int Rate = AudioOutput::MemorySampleRate;
constexpr double Low = 440;
constexpr double High = 1000;

double Phase(double frequency, size_t sample) {
  return 2 * std::numbers::pi * frequency * static_cast<double>(sample) / Rate;
}

/// A tenth of a second of the mix.
class Recording {
 public:
  // The member initializer has already given the buffer its size when this body runs, and that
  // size decides how much is rendered.
  Recording() { AudioOutput::Render(_samples); }

  /// The amplitude of one frequency in the left channel.
  double Strength(double frequency) const {
    // Compares the left samples with a sine and a cosine, so the phase of the tone does not
    // matter. Over N frames a matching tone of amplitude A sums to A * N / 2, and N is half the
    // buffer size, hence the factor 4 / size. The tenth of a second holds 44 whole waves of 440 Hz
    // and 100 of 1000 Hz, so neither tone counts towards the other.
    double sine = 0, cosine = 0;
    for (size_t i = 0; i < _samples.size() / 2; ++i) {
      sine += _samples[2 * i] * std::sin(Phase(frequency, i));
      cosine += _samples[2 * i] * std::cos(Phase(frequency, i));
    }
    return 4 * std::hypot(sine, cosine) / static_cast<double>(_samples.size());
  }
  /// Which of the two test tones are heard.
  std::string Tones() const {
    return std::string(Strength(Low) > 0.05 ? "low" : "") + (Strength(High) > 0.05 ? "high" : "");
  }

 private:
  // Two interleaved channels of Rate / 10 frames.
  std::vector<float> _samples = std::vector<float>(2 * Rate / 10);
};

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    WriteTones("low.mp3", {Low, Low});
    WriteTones("rising.mp3", {Low, High});
    WriteContent("mixer.json", R"({"type": "AudioMixer", "Groups": [
      ["Master"], ["Music", 0, "Master"], ["Effect", 0, "Master"]]})");
    OpenScene(R"([
      {"name": "Music", "behaviours": [{"type": "AudioSource", "Clip": "low.mp3", "Output": "mixer.json#Music"}]},
      {"name": "Story", "behaviours": [{"type": "Director", "Tracks": [
        {"type": "AudioTrack", "Source": "Music", "Clips": [{"Start": 1, "Clip": "rising.mp3"}]}]}]}])");
    source = Find<AudioSource>("Music");
    rising = Content::Load<AudioClip>("rising.mp3");
  }

  /// An MP3 file with a second of each frequency.
  static void WriteTones(const std::string& file, const std::vector<double>& frequencies) {
    std::vector<double> samples(frequencies.size() * Rate);
    // The index divided by the rate is the second, which picks the frequency.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.4 * std::sin(Phase(frequencies[i / Rate], i));
    SF_INFO format{.samplerate = Rate, .channels = 1, .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* sound = sf_open((Paths::Content() / file).c_str(), SFM_WRITE, &format);
    sf_write_double(sound, samples.data(), std::ssize(samples));
    sf_close(sound);
  }

  /// Lets frames and the mix run side by side, and returns the last of the mix.
  Recording Listen(int tenthsOfASecond = 2) {
    // Six frames last a tenth of a second, as long as one recording. Listen(3) does both three
    // times and returns the third tenth, so a change made just before has had time to be heard.
    Step(6);
    const Recording recording;
    return tenthsOfASecond > 1 ? Listen(tenthsOfASecond - 1) : recording;
  }

  Ref<AudioSource> source;
  std::shared_ptr<AudioClip> rising;
};

TEST_F(AudioTest, MixerLevelsSetTheGainOfTheGroupsBelowThem) {
  ASSERT_TRUE(AudioOutput::OpenMemory());
  source->Play();
  // Later strengths are divided by this one, so the level of the clip itself cancels out.
  const double full = Listen().Strength(Low);
  ASSERT_GT(full, 0.15);

  AudioMixer& mixer = *source->Output->Mixer();
  // The levels stay set from one case to the next, so the order matters. Music at -6 dB gives
  // 0.501; Master at -14 makes that -20 dB, or 0.1; Master at 6 brings the sum back to 0 dB, or 1.
  // "Effect" is no parent of "Music" and changes nothing.
  const struct {
    const char* Parameter;
    float Decibels;
    double Gain;
  } cases[] = {{"Effect", -100, 1}, {"Music", -6, 0.501}, {"Master", -14, 0.1}, {"Master", 6, 1}, {"Music", -100, 0}};
  for (const auto& [parameter, decibels, gain] : cases) {
    ASSERT_TRUE(mixer.SetLevel(parameter, decibels));
    EXPECT_NEAR(Listen().Strength(Low) / full, gain, 0.01) << parameter << " at " << decibels;
  }
  EXPECT_EQ(mixer.Level("Master"), 6);
  EXPECT_FALSE(mixer.Level("Choir"));
}

TEST_F(AudioTest, OneShotsMixOverTheClipAndPitchAppliesToBoth) {
  ASSERT_TRUE(AudioOutput::OpenMemory());
  source->Loops = true;
  source->PlayOneShot(rising);
  // Takes the one-shot through its low second, so that afterwards the high tone can only come from
  // it and the low tone from the clip.
  Listen(10);
  source->Play();
  EXPECT_EQ(Listen().Tones(), "lowhigh");

  source->SetPitch(2);
  const Recording doubled = Listen();
  // At double pitch the tones move to 880 and 2000 Hz, where Tones does not look.
  EXPECT_EQ(doubled.Tones(), "");
  EXPECT_GT(std::min(doubled.Strength(2 * Low), doubled.Strength(2 * High)), 0.15);

  source->SetPitch(1);
  // The one-shot has run out within these 2.5 seconds, while the clip goes on because it loops.
  EXPECT_EQ(Listen(25).Tones(), "low");
}

TEST_F(AudioTest, PlayGoesOnAfterAPauseAndOtherwiseStartsOver) {
  ASSERT_TRUE(AudioOutput::OpenMemory());
  source->SetClip(rising);
  source->Play();
  // Ends at 1.1 seconds, in the high part. Going on after the pause therefore sounds high, and
  // starting over would sound low.
  Listen(11);
  source->Pause();
  EXPECT_EQ(Listen(20).Tones(), "");
  source->Play();
  EXPECT_EQ(Listen().Tones(), "high");

  Application::SetPaused(true);
  EXPECT_EQ(Listen().Tones(), "");
  Application::SetPaused(false);
  // The source itself is not paused here, so Play begins again at the low part.
  source->Play();
  EXPECT_EQ(Listen().Tones(), "low");
  Listen(21);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ATimelinesSoundFollowsThePlayhead) {
  ASSERT_TRUE(AudioOutput::OpenMemory());
  const Ref<Director> director = Find<Director>("Story");
  director->Play();
  // The clip starts at 1 second: after 0.8 nothing is heard, and after 1.3 it is 0.3 into its low
  // part.
  EXPECT_EQ(Listen(8).Tones(), "");
  EXPECT_EQ(Listen(5).Tones(), "low");
  director->Pause();
  EXPECT_EQ(Listen().Tones(), "");

  director->Play();
  source->SetEnabled(false);
  // The playhead runs on while the source is disabled, from 1.3 to 2.1 seconds. The source then
  // joins in at 1.1 seconds of the clip, the high part, and not where it fell silent.
  EXPECT_EQ(Listen(8).Tones(), "");
  source->SetEnabled(true);
  EXPECT_EQ(Listen().Tones(), "high");

  director->SetTime(1.2);
  EXPECT_EQ(Listen().Tones(), "low");
  director->Stop();
  EXPECT_EQ(Listen().Tones(), "");
}

TEST_F(AudioTest, WithoutAnOutputASoundRunsItsCourseInRealTime) {
  // No output is opened and game time stands still, so only real time can end the sound. Two
  // seconds of clip at pitch 2 last one second, between the two checks.
  Clock::SetScale(0);
  source->SetPitch(2);
  source->Play();
  StepFor(0.9s);
  EXPECT_TRUE(source->IsPlaying());
  StepFor(0.2s);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, BadFilesAreErrorsAndNothingIsPrinted) {
  WriteContent("text.mp3", std::string(5000, 'x'));
  WriteContent("stump.mp3", Files::ReadText(Paths::Content() / "low.mp3").substr(0, 100));
  // The two groups name each other as parent, so neither has a way up to a root.
  WriteContent("circle.json", R"({"type": "AudioMixer", "Groups": [["A", 0, "B"], ["B", 0, "A"]]})");

  testing::internal::CaptureStderr();
  for (const char* file : {"text.mp3", "stump.mp3", "circle.json"}) {
    EXPECT_THAT([&] { Content::Load<Asset>(file); }, ThrowsWith<ContentError>(file));
  }
  // The result is left unchecked because a machine may have no sound device; what counts is that
  // the attempt prints nothing.
  AudioOutput::OpenDevice();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace Engine
