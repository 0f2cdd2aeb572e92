/*
 * Plays voices through OpenAL, on the system's device or into memory that the caller fills with
 * `Render`. One shared `Output` owns the device, the context and a buffer for each clip in use. A
 * `Voice` attaches a source to such a buffer when it is made, and `Apply` starts it. A voice
 * without a source keeps its own position through `Advance`, so that it still ends in time.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/standard_error.h"

namespace Engine {
namespace {

constexpr float HighestGain = 10;
constexpr float LowestPitch = 0.01f;

class Output {
 public:
  ~Output() {
    if (!_context) return;
    // OpenAL calls need the current context, so the buffers go first; then the context is released
    // and destroyed, and the device closed last.
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
  }

  /// Null while none is open.
  static Output* Current() {
    Output* output = Global<Output>::Find();
    return output && output->_context ? output : nullptr;
  }

  bool Open(bool toMemory) {
    if (_context) throw InvalidOperationError("An audio output is already open.");
    // Pairs of a key and its value, ended by 0. `Render` relies on this layout: two floats per
    // frame.
    constexpr ALCint MemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       AudioOutput::MemorySampleRate,
                                       0};
    // The last 0 keeps a value that the environment already has.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    const QuietStandardError quiet;
    _device = toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!_device) return false;
    _context = alcCreateContext(_device, toMemory ? MemoryFormat : nullptr);
    if (!_context) {
      // `_context` is still null here, so `Open` may be tried again.
      alcCloseDevice(_device);
      return false;
    }
    _isInMemory = toMemory;
    return alcMakeContextCurrent(_context);
  }

  void Render(std::span<float> samples) const {
    if (!_isInMemory) throw InvalidOperationError("No memory output is open.");
    // The call counts frames of left and right: 1024 floats ask for 512.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
  }

  ALuint BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // A `Voice` deletes its source before it lets go of its clip, so the buffer of an expired clip
    // is no longer attached to a voice's source.
    std::erase_if(_buffers, [](const auto& entry) {
      if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
      return entry.first.expired();
    });
    // A clip that is new to the map gets 0, which is no buffer's name, and is uploaded once; later
    // voices share the buffer.
    ALuint& buffer = _buffers[clip];
    if (buffer == 0) {
      const std::span samples(clip->Samples());
      alGenBuffers(1, &buffer);
      alBufferData(buffer, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                   static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
    }
    return buffer;
  }

 private:
  ALCdevice* _device = nullptr;
  ALCcontext* _context = nullptr;
  bool _isInMemory = false;
  // Weak keys let clips be unloaded. Ordering by owner stays valid after a clip has expired.
  std::map<std::weak_ptr<AudioClip>, ALuint, std::owner_less<>> _buffers;
};

ALint StateOf(ALuint source) {
  // Stays if the query fails, so that the voice counts as ended.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

bool AudioOutput::OpenDevice() { return Global<Output>::Get().Open(false); }

bool AudioOutput::OpenMemory() { return Global<Output>::Get().Open(true); }

void AudioOutput::Render(std::span<float> samples) { Global<Output>::Get().Render(samples); }

Voice::Voice(std::shared_ptr<AudioClip> clip, double start) : _clip(std::move(clip)), _position(start) {
  Output* output = Output::Current();
  // `_source` stays 0, and the voice runs silently. When `start` is past the end, `HasEnded` is
  // true at once unless the voice loops.
  if (!output || start >= _clip->Length()) return;
  alGenSources(1, &_source);
  if (_source == 0) return;  // All are in use.
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(output->BufferOf(_clip)));
  // The default maximum is 1, which would cut off any amplification.
  alSourcef(_source, AL_MAX_GAIN, HighestGain);
  alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(start));
}

Voice::~Voice() {
  if (_source != 0 && Output::Current()) alDeleteSources(1, &_source);
}

void Voice::Apply(const Settings& settings) {
  _settings = settings;
  // A pitch of 0 or less becomes 0.01, so a silent voice still moves on and reaches its end.
  _settings.Pitch = std::max(LowestPitch, settings.Pitch);
  if (_source == 0) return;
  alSourcef(_source, AL_GAIN, Clamp(settings.Gain * Volume, 0.0f, HighestGain));
  alSourcef(_source, AL_PITCH, _settings.Pitch);
  alSourcei(_source, AL_LOOPING, settings.Loops);

  const ALint state = StateOf(_source);
  if (settings.IsPaused && state == AL_PLAYING) alSourcePause(_source);
  // A stopped source is left alone; playing it would start an ended sound again.
  if (!settings.IsPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(_source);
}

void Voice::Advance(double seconds) {
  // At pitch 2, half a second of real time passes one second of the clip.
  if (!_settings.IsPaused) _position += seconds * _settings.Pitch;
}

bool Voice::HasEnded() const {
  return _source != 0 ? StateOf(_source) == AL_STOPPED : !_settings.Loops && _position >= _clip->Length();
}

}  // namespace Engine
