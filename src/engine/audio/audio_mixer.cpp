/*
 * Finds groups by a linear search on their names and multiplies their gains from a group up to its
 * root. `Validate` runs after loading and makes sure that each parent comes before its children,
 * and this order is what lets the recursion in `Gain` end.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

auto* Named(auto& groups, std::string_view name) {
  const auto found = std::ranges::find_if(groups, [name](const auto& group) { return group.Name == name; });
  return found == groups.end() ? nullptr : &*found;
}

}  // namespace

std::optional<float> AudioMixer::Level(std::string_view parameter) const {
  const Group* group = Named(_groups, parameter);
  return group ? std::optional(group->Level) : std::nullopt;
}

bool AudioMixer::SetLevel(std::string_view parameter, float decibels) {
  Group* group = Named(_groups, parameter);
  if (group) group->Level = decibels;
  return group != nullptr;
}

float AudioMixer::Gain(std::string_view group) const {
  const Group* found = Named(_groups, group);
  if (!found) return 1;
  // -20 dB is a factor of 0.1, so a group at -20 under a root at -20 gets 0.01. A root's empty
  // parent is not found and gives 1, which ends the climb. At -80 or below the result is 0
  // whatever the parents say.
  return found->Level > Silence ? std::pow(10.0f, found->Level / 20) * Gain(found->Parent) : 0;
}

std::shared_ptr<Asset> AudioMixer::FindPart(std::string_view name) {
  return Named(_groups, name) ? New<AudioGroup>(Share(*this), std::string(name)) : nullptr;
}

void AudioMixer::Validate() const {
  for (const Group& group : _groups) {
    // `Named` returns the first match, so a second group of the same name finds another address
    // than its own.
    if (group.Name.empty() || Named(_groups, group.Name) != &group) throw FormatError("Each group needs its own name.");
    const Group* parent = Named(_groups, group.Parent);
    // Both pointers lie in `_groups`, so comparing them compares positions. A group that names
    // itself as parent is refused too.
    if (!group.Parent.empty() && (!parent || parent >= &group)) {
      throw FormatError(Format("The parent of \"{0}\" must be listed before it.", group.Name));
    }
  }
}

void AudioMixer::Group::Describe(TypeBuilder<Group>& type) {
  type.Field("Name", &Group::Name).Field("Level", &Group::Level).Field("Parent", &Group::Parent);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) {
  type.Base<Asset>()
      .Field("Groups", &AudioMixer::_groups)
      .Method("Level", &AudioMixer::Level)
      .Method("SetLevel", &AudioMixer::SetLevel)
      .AfterLoad(&AudioMixer::Validate);
}

AudioGroup::AudioGroup(std::shared_ptr<AudioMixer> mixer, std::string name)
    : _mixer(std::move(mixer)), _group(std::move(name)) {
  SetName(_group);
}

void AudioGroup::Describe(TypeBuilder<AudioGroup>& type) { type.Base<Asset>().Property("Mixer", &AudioGroup::Mixer); }

}  // namespace Engine
