#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

/// A tree of groups, each with a level in decibels that is exposed as a parameter under the group's name. A sound is
/// as loud as the levels from its group up to the root make it. "mixer.json#Effect" is one `AudioGroup`.
class AudioMixer final : public Asset {
 public:
  /// From this level down a group is silent.
  static constexpr float Silence = -80;

  /// Nothing, and false, when there is no such parameter.
  std::optional<float> Level(std::string_view parameter) const;
  bool SetLevel(std::string_view parameter, float decibels);

  /// The factor on the sounds of a group.
  float Gain(std::string_view group) const;

  std::shared_ptr<Asset> FindPart(std::string_view name) override;

  static void Describe(TypeBuilder<AudioMixer>& type);

 private:
  struct Group {
    std::string Name;
    float Level = 0;
    /// An earlier group; empty for a root.
    std::string Parent;

    static void Describe(TypeBuilder<Group>& type);
  };

  void Validate() const;

  std::vector<Group> _groups;
};

/// Where an audio source sends its sound. It keeps its mixer loaded.
class AudioGroup final : public Asset {
 public:
  explicit AudioGroup(std::shared_ptr<AudioMixer> mixer, std::string name);

  const std::shared_ptr<AudioMixer>& Mixer() const { return _mixer; }
  float Gain() const { return _mixer->Gain(_group); }

  static void Describe(TypeBuilder<AudioGroup>& type);

 private:
  std::shared_ptr<AudioMixer> _mixer;
  std::string _group;
};

}  // namespace Engine
