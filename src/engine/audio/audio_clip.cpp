/*
 * Decodes a sound file whole into interleaved 16-bit samples; `Describe` registers `Load` for
 * ".mp3". Length is worked out from the decoded samples.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <array>

#include "engine/assets/content.h"
#include "engine/core/standard_error.h"

namespace Engine {

float AudioClip::Length() const {
  // Each channel's sample counts separately: 88200 stereo samples at 44100 Hz last 88200 / (2 *
  // 44100) = 1 second.
  return static_cast<float>(_samples.size()) / static_cast<float>(_channels * _sampleRate);
}

std::shared_ptr<Asset> AudioClip::Load(const std::string& file) {
  const Path location = Content::Locate(file);
  const QuietStandardError quiet;
  SF_INFO format{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> sound(sf_open(location.c_str(), SFM_READ, &format), &sf_close);
  if (!sound) throw FormatError("This is no sound that can be decoded.");
  if (format.channels > 2) throw FormatError("A sound must be mono or stereo.");

  auto clip = New<AudioClip>();
  clip->_channels = format.channels;
  clip->_sampleRate = format.samplerate;
  // The length in the header may be false, and a loud passage decodes to figures beyond 1.
  std::array<float, 4096> piece{};
  // The count is in single samples and must be a multiple of the channels; 4096 suits both mono
  // and stereo.
  while (const sf_count_t count = sf_read_float(sound.get(), piece.data(), piece.size())) {
    for (const float sample : std::span(piece).first(count)) {
      // Without the clamp, 1.5 would give 49150, which does not fit; with it, 32767.
      clip->_samples.push_back(static_cast<int16_t>(Truncate(Clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
  }
  // The loop ends alike at the end of the file and on an error, so the error is asked for here.
  if (clip->_samples.empty() || sf_error(sound.get()) != SF_ERR_NO_ERROR) throw FormatError("The sound is damaged.");
  return clip;
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Asset>()
      .Attribute<FileFormat>(FileFormat::Extensions{".mp3"}, &Load)
      .Property("Length", &AudioClip::Length);
}

}  // namespace Engine
