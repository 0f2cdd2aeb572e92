#include "sdk/cloud/update/sets/resource_sets.h"

#include <sys/stat.h>

#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "engine/script/signing.h"
#include "sdk/cloud/native/nimbex_update_errors.h"

namespace Nimbex {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using Refusal = ResourceSets::Refusal;

/// Filed with the updater's own failures of a pack, whose text suits.
constexpr uint32_t Refused(uint32_t detail) {
  using namespace UbrelMobile;
  return MakeErrorCode(error_type_inside_module_error, detail, first_module_version,
                       second_module_ferrow_fullupdate_action);
}

constexpr uint32_t Unsigned = Refused(16);
constexpr uint32_t UnnamedFile = Refused(17);
constexpr uint32_t WrongFile = Refused(18);
constexpr uint32_t WrongVersion = Refused(19);
constexpr uint32_t StaleVersion = Refused(20);

constexpr std::string_view StateName = "state.json";
constexpr uint64_t LongestSignature = 1 << 10;

Bytes ReadBounded(const Path& file, uint64_t longest) {
  if (fs::file_size(file) > longest) throw Refusal(Unsigned, Format("{0} is too long.", file.string()));
  return Files::ReadBytes(file);
}

}  // namespace

ResourceSets::ResourceSets(Path root, Bytes publicKey) : _root(std::move(root)), _publicKey(std::move(publicKey)) {
  std::error_code absent;
  if (!fs::is_regular_file(_root / StateName, absent)) return;
  try {
    const Json state = Json::Parse(Files::ReadText(_root / StateName));
    const auto read = [&](std::string_view slot, std::optional<Entry>& entry) {
      const Json* found = state.Find(slot);
      if (!found || found->IsNull()) return;
      entry = Entry{(*found)["folder"].AsText(), (*found)["version"].AsText(), (*found)["record"].AsText(),
                    (*found)["started"].AsBool()};
      if (!Files::Inside(_root, entry->Folder)) entry.reset();
    };
    read("good", _good);
    read("trial", _trial);
    for (const Json& version : state["failed"].AsArray()) _failed.push_back(version.AsText());
  } catch (const FormatError&) {
    _good.reset();
    _trial.reset();
  }
}

ResourceSets ResourceSets::OfThisDevice() {
  return {Paths::PersistentData() / "sets", Base64Decode(BuildSettings::Text("script_public_key"))};
}

std::string ResourceSets::Adopt(const Path& installed, const std::optional<std::string>& offered) {
  try {
    const Path source = fs::canonical(installed);
    std::string digest;
    const PackRecord record = ReadRecord(source, digest);
    const std::string version = VersionText(record.Version);
    if (record.Kind != PackRecord::ResourcesKind || (offered && *offered != version)) {
      throw Refusal(WrongVersion, Format("The pack holds {0} {1}, not the offered resources {2}.", record.Kind, version,
                                         offered.value_or("")));
    }
    const VersionNumber inUse = ParseVersion(VersionInUse().value_or("")).value_or(VersionNumber());
    if (record.Version <= inUse || HasFailed(version)) {
      throw Refusal(StaleVersion, Format("The pack holds {0}, which is not to be taken.", version));
    }
    RequireFiles(source, record);

    fs::create_directories(_root);
    std::string folder = _root / "set-XXXXXX";
    if (!mkdtemp(folder.data())) throw IoError(Format("Cannot make a folder in {0}.", _root.string()));
    fs::rename(source, folder);
    Forget(_trial);
    _trial = Entry{Path(folder).filename(), version, digest};
    Save();
    return version;
  } catch (const Refusal&) {
    throw;
  } catch (const std::exception& error) {
    throw Refusal(WrongFile, error.what());
  }
}

bool ResourceSets::BeginLaunch() {
  std::error_code absent;
  for (const fs::directory_entry& item : fs::directory_iterator(_root, absent)) {
    const std::string name = item.path().filename();
    const auto holds = [&](const std::optional<Entry>& slot) { return slot && slot->Folder == name; };
    if (name != StateName && !holds(_good) && !holds(_trial)) fs::remove_all(item.path(), absent);
  }
  if (!_trial || !_trial->IsStarted) return false;
  _failed.push_back(_trial->Version);
  Forget(_trial);
  Save();
  return true;
}

std::optional<ResourceSets::Set> ResourceSets::InUse() {
  for (std::optional<Entry>* slot : {&_trial, &_good}) {
    if (!*slot) continue;
    if (std::optional<Set> set = Open(**slot)) return set;
    Forget(*slot);
    Save();
  }
  return std::nullopt;
}

std::optional<ResourceSets::Set> ResourceSets::StartGame() {
  std::optional<Set> inUse = InUse();
  if (_trial && !_trial->IsStarted) {
    _trial->IsStarted = true;
    Save();
  }
  return inUse;
}

std::optional<std::string> ResourceSets::VersionInUse() const {
  const std::optional<Entry>& inUse = _trial ? _trial : _good;
  return inUse ? std::optional(inUse->Version) : std::nullopt;
}

void ResourceSets::ConfirmTrial() {
  if (!_trial) return;
  Forget(_good);
  _good = std::exchange(_trial, std::nullopt);
  Save();
}

bool ResourceSets::HasFailed(const std::string& version) const { return std::ranges::count(_failed, version) > 0; }

PackRecord ResourceSets::ReadRecord(const Path& folder, std::string& digest) const {
  const Bytes text = ReadBounded(folder / PackRecord::FileName, PackRecord::LongestText);
  Bytes signedText = text;
  const Bytes signature = ReadBounded(folder / PackRecord::SignatureFileName, LongestSignature);
  signedText.insert(signedText.end(), signature.begin(), signature.end());
  if (!Signing::Verify(signedText, _publicKey)) {
    throw Refusal(Unsigned, "The record of the pack does not bear the publisher's signature.");
  }
  digest = HexEncode(Digest::Of(Digest::Algorithm::Sha256, text));
  try {
    return PackRecord::Parse(AsText(text));
  } catch (const FormatError& error) {
    throw Refusal(WrongFile, error.what());
  }
}

void ResourceSets::RequireFiles(const Path& folder, const PackRecord& record) {
  size_t found = 0;
  const size_t prefix = (folder / "").native().size();
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    if (item.is_directory() && !item.is_symlink()) continue;
    const std::string_view name = std::string_view(item.path().native()).substr(prefix);
    if (PackRecord::IsOwnFile(name)) continue;
    const auto listed = record.Files.find(name);
    if (listed == record.Files.end() || !item.is_regular_file() || item.is_symlink()) {
      throw Refusal(UnnamedFile, Format("The record of the pack does not name {0}.", name));
    }
    const bool isSame = item.file_size() == listed->second.Size &&
                        HexEncode(Digest::OfFile(Digest::Algorithm::Sha256, item.path())) == listed->second.Sha256;
    if (!isSame) throw Refusal(WrongFile, Format("{0} is not the file that the record of the pack names.", name));
    ++found;
  }
  if (found != record.Files.size()) throw Refusal(WrongFile, "A file that the record of the pack names is missing.");
}

std::optional<ResourceSets::Set> ResourceSets::Open(const Entry& entry) const {
  try {
    // The state holds the digest of the list whose signature was checked when the set was taken, so a list with that
    // digest needs no second check of its signature, nor of its version.
    const Path folder = _root / entry.Folder;
    const Bytes text = ReadBounded(folder / PackRecord::FileName, PackRecord::LongestText);
    if (HexEncode(Digest::Of(Digest::Algorithm::Sha256, text)) != entry.Record) return std::nullopt;
    const PackRecord record = PackRecord::Parse(AsText(text));

    // A size finds a file that has been removed, cut short or replaced by a link since the set was checked, at one
    // status a file; a file that is damaged but not shorter is not found, as that would take a pass over the bytes.
    // The folder is not searched for files that the list does not name: `Set::Files` keeps them from being read.
    Set set{folder, entry.Version};
    std::string path = folder.native() + '/';
    const size_t prefix = path.size();
    for (const auto& [name, file] : record.Files) {
      path.replace(prefix, path.npos, name);
      struct stat status{};
      if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
          static_cast<uint64_t>(status.st_size) != file.Size) {
        return std::nullopt;
      }
      set.Files.insert(set.Files.end(), name);
    }
    return set;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void ResourceSets::Forget(std::optional<Entry>& slot) {
  if (slot) _leaving.push_back(std::move(slot->Folder));
  slot.reset();
}

void ResourceSets::Save() {
  const auto entry = [](const std::optional<Entry>& slot) {
    if (!slot) return Json();
    return Json(Json::Object{
        {"folder", slot->Folder}, {"version", slot->Version}, {"record", slot->Record}, {"started", slot->IsStarted}});
  };
  Json::Array failed(_failed.begin(), _failed.end());
  Files::Write(
      _root / StateName,
      Json(Json::Object{{"good", entry(_good)}, {"trial", entry(_trial)}, {"failed", std::move(failed)}}).Dump());
  // Only now that the state no longer names them: a process that dies before this leaves folders that the next launch
  // clears away, never a state that names a folder which has gone.
  std::error_code ignored;
  for (const std::string& folder : _leaving) fs::remove_all(_root / folder, ignored);
  _leaving.clear();
}

}  // namespace Nimbex
