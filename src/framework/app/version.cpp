/*
 * Parses, prints and orders version numbers, and registers them for reflection with an integer
 * `CompareTo`.
 */
#include "framework/app/version.h"

#include <tuple>

#include "engine/core/reflection.h"
#include "engine/core/text.h"

namespace ObelModel {

Version::Version(std::string_view major, std::string_view miner, std::string_view patch, std::string_view build)
    : Major(Parse<int>(major)), Miner(Parse<int>(miner)), Patch(Parse<int>(patch)), Build(Parse<int>(build)) {}

std::string Version::ToString() const { return Format("{0}.{1}.{2}.{3}", Major, Miner, Patch, Build); }

std::weak_ordering Version::operator<=>(const Version& other) const {
  return std::tie(Major, Miner, Patch) <=> std::tie(other.Major, other.Miner, other.Patch);
}

void Version::Describe(TypeBuilder<Version>& type) {
  // `CompareTo` subtracts two booleans: a greater version gives 1 - 0 = 1, a smaller one 0 - 1 =
  // -1, an equivalent one 0.
  type.Base<Asset>()
      .Constructor<int, int, int, int>()
      .Constructor<std::string_view, std::string_view, std::string_view, std::string_view>()
      .Field("Major", &Version::Major)
      .Field("Miner", &Version::Miner)
      .Field("Patch", &Version::Patch)
      .Field("Build", &Version::Build)
      .Method("ToString", &Version::ToString)
      .Method("CompareTo", [](Version& self, const Version& other) { return (self > other) - (self < other); });
}

}  // namespace ObelModel
