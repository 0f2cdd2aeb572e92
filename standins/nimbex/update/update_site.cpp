/*
 * Looks up what an update site offers in its manifest and downloads the file that an offer names.
 * The offer links the two steps: its file name completes the download's address, its size bounds
 * the transfer, and its digest is compared once the last byte is in. Each kind of bad result ends
 * in a `Failure` with its own code.
 */
#include "standins/nimbex/update/update_site.h"

#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {
namespace {

using Engine::Digest;
using Engine::Json;

// In bytes, so 1,048,576; a manifest of exactly that length still passes.
constexpr size_t LongestManifest = 1 << 20;

Offer ReadOffer(const Json& entry) {
  const auto flag = [&](std::string_view key) { return entry.Find(key) && entry[key].AsBool(); };
  const std::optional<VersionNumber> version = ParseVersion(entry["version"].AsText());
  const std::string& file = entry["file"].AsText();
  if (!version || !Engine::Files::Inside({}, file)) throw Failure(Codes::BadManifest);
  // `Download` compares the digest as text, case included, hence the lower case here. A flag that
  // the entry lacks counts as false.
  return {.Version = *version,
          .IsForced = flag("forced"),
          .IsAudit = flag("audit"),
          .File = file,
          .Size = entry["size"].AsUnsigned(),
          .Sha256 = Engine::ToLower(entry["sha256"].AsText())};
}

}  // namespace

std::optional<Offer> UpdateSite::FindOffer(std::string_view member, const std::stop_token& stop) const {
  std::string text;
  _fetcher.Fetch(UrlBelow(_url, "manifest.json"), {stop}, [&](ByteView piece) {
    text += Engine::AsText(piece);
    // Checked with every piece, so an endless answer is cut off at most one piece past the limit.
    if (text.size() > LongestManifest) throw Failure(Codes::BadManifest);
  });
  try {
    const Json manifest = Json::Parse(text);
    if (!manifest.IsObject()) throw Failure(Codes::BadManifest);
    const Json* entry = manifest.Find(member);
    return entry ? std::optional(ReadOffer(*entry)) : std::nullopt;
  } catch (const Engine::FormatError&) {
    throw Failure(Codes::BadManifest);
  }
}

void UpdateSite::Download(const Offer& offer, const Path& file, const Job& job) const {
  job.Report(0, offer.Size);
  RequireSpace(file.parent_path(), offer.Size);
  Descriptor output = Descriptor::Create(file);
  Digest digest(Digest::Algorithm::Sha256);
  uint64_t received = 0;
  _fetcher.Fetch(UrlBelow(_url, offer.File), {job.Stop}, [&](ByteView piece) {
    received += piece.size();
    // Tested before the write: with a size of 100 and pieces of 60 and 50 bytes, the second makes
    // 110 and is never written.
    if (received > offer.Size) throw Failure(Codes::WrongSize);
    output.Write(piece);
    digest.Add(piece);
    job.Report(received, offer.Size);
  });
  // The check inside the transfer catches only a surplus; this one catches a body that ended
  // early.
  if (received != offer.Size) throw Failure(Codes::WrongSize);
  if (Engine::HexEncode(digest.Finish()) != offer.Sha256) throw Failure(Codes::WrongDigest);
}

}  // namespace StandIns::Update
