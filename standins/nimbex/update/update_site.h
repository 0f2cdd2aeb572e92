#pragma once

#include <array>
#include <optional>

#include "sdk/cloud/packs/pack_record.h"
#include "standins/nimbex/update/fetcher.h"

namespace StandIns::Update {

using Nimbex::ParseVersion;
using Nimbex::VersionNumber;

/// A program package or a resource pack, as "manifest.json" lists it.
struct Offer {
  VersionNumber Version;
  bool IsForced;
  bool IsAudit;
  std::string File;
  uint64_t Size;
  std::string Sha256;
};

/// The folder behind an update URL; "docs/updates.md" describes it. Every operation throws `Failure`.
class UpdateSite {
 public:
  UpdateSite(Fetcher& fetcher, std::string url) : _fetcher(fetcher), _url(std::move(url)) {}

  /// The manifest's member "program" or "resources"; nothing when it has none.
  std::optional<Offer> FindOffer(std::string_view member, const std::stop_token& stop) const;
  /// Returns only when `file` has the offer's size and digest.
  void Download(const Offer& offer, const Path& file, const Job& job) const;

 private:
  Fetcher& _fetcher;
  std::string _url;
};

}  // namespace StandIns::Update
