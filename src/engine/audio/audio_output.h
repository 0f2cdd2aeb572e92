#pragma once

#include <memory>
#include <span>

namespace Engine {

class AudioClip;

/// Where the mixed sound goes. Until an output is opened, sounds run their course in silence.
class AudioOutput {
 public:
  static constexpr int MemorySampleRate = 44100;

  /// Opens the system's sound device. Returns false, and says nothing, when there is none.
  static bool OpenDevice();
  /// Opens an output that plays only as far as `Render` asks.
  static bool OpenMemory();
  /// The next stretch of the mix, left and right in turn. Throws `InvalidOperationError` without a memory output.
  static void Render(std::span<float> samples);
};

/// One sound that is playing; it falls silent when it is destroyed.
class Voice {
 public:
  struct Settings {
    float Gain = 1;
    /// Changes the speed too.
    float Pitch = 1;
    bool Loops = false;
    bool IsPaused = false;
  };

  /// Begins `start` seconds into the clip with the first `Apply`.
  Voice(std::shared_ptr<AudioClip> clip, double start);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// A factor on the gain that the next `Apply` sets.
  float Volume = 1;

  void Apply(const Settings& settings);
  /// Tells how much real time has passed, which is what ends a voice that no output plays.
  void Advance(double seconds);
  bool HasEnded() const;

 private:
  std::shared_ptr<AudioClip> _clip;
  Settings _settings;
  double _position;
  /// The output's source; 0 for a silent voice.
  unsigned _source = 0;
};

}  // namespace Engine
