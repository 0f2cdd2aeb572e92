#include "sdk/cloud/packs/pack_record.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace Nimbex {

using Engine::FormatError;
using Engine::Json;

PackRecord PackRecord::Parse(std::string_view text) {
  if (text.size() > LongestText) throw FormatError("The record of the pack is too long.");
  const Json document = Json::Parse(text);
  PackRecord record{.Kind = document["kind"].AsText()};
  const std::optional<VersionNumber> version = ParseVersion(document["version"].AsText());
  if (!version) throw FormatError(Engine::Format("\"{0}\" is not a version.", document["version"].AsText()));
  record.Version = *version;

  for (const auto& [name, facts] : document["files"].AsObject()) {
    if (IsOwnFile(name) || name.ends_with('/') || !Engine::Files::Inside({}, name)) {
      throw FormatError(Engine::Format("The record of the pack names \"{0}\".", name));
    }
    File file{facts["size"].AsUnsigned(), Engine::ToLower(facts["sha256"].AsText())};
    if (!record.Files.emplace(name, std::move(file)).second) {
      throw FormatError(Engine::Format("The record of the pack names \"{0}\" twice.", name));
    }
  }
  record.TotalSize();
  return record;
}

std::string PackRecord::Dump() const {
  Json::Object files;
  for (const auto& [name, file] : Files) files.push_back({name, Json::Object{{"size", file.Size}, {"sha256", file.Sha256}}});
  return Json(Json::Object{{"kind", Kind}, {"version", VersionText(Version)}, {"files", std::move(files)}}).Dump();
}

uint64_t PackRecord::TotalSize() const {
  uint64_t total = 0;
  for (const auto& [name, file] : Files) {
    if (__builtin_add_overflow(total, file.Size, &total)) throw FormatError("The files of the pack are too large.");
  }
  return total;
}

std::optional<VersionNumber> ParseVersion(std::string_view text) {
  const std::vector<std::string> pieces = Engine::Split(text, ".");
  VersionNumber version{};
  if (pieces.size() != version.size()) return std::nullopt;
  for (size_t i = 0; i < version.size(); ++i) {
    const auto number = Engine::TryParse<uint16_t>(pieces[i]);
    if (!number) return std::nullopt;
    version[i] = *number;
  }
  return version;
}

std::string VersionText(const VersionNumber& version) {
  return Engine::Format("{0}.{1}.{2}.{3}", version[0], version[1], version[2], version[3]);
}

}  // namespace Nimbex
