#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// A mono or stereo sound, decoded from an MP3 file when it is loaded.
class AudioClip final : public Asset {
 public:
  /// In seconds.
  float Length() const;
  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  /// The channels' samples in turn.
  const std::vector<int16_t>& Samples() const { return _samples; }

  static void Describe(TypeBuilder<AudioClip>& type);

 private:
  static std::shared_ptr<Asset> Load(const std::string& file);

  int _channels = 1;
  int _sampleRate = 1;
  std::vector<int16_t> _samples;
};

}  // namespace Engine
