#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "framework/model.h"

namespace ObelModel {

/// A version number in four parts, as an asset or made at run time.
class Version final : public Asset {
 public:
  int Major = 0;
  int Miner = 0;
  int Patch = 0;
  int Build = 0;

  Version() = default;
  Version(int major, int miner, int patch, int build) : Major(major), Miner(miner), Patch(patch), Build(build) {}
  /// Throws `FormatError` for a part that is no integer.
  Version(std::string_view major, std::string_view miner, std::string_view patch, std::string_view build);

  /// Such as "1.2.0.7".
  std::string ToString() const;
  /// The first part that differs decides; `Build` plays no part.
  std::weak_ordering operator<=>(const Version& other) const;

  static void Describe(TypeBuilder<Version>& type);
};

}  // namespace ObelModel
