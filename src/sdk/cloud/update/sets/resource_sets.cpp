#include "sdk/cloud/update/sets/resource_sets.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

#include "engine/core/console.h"
#include "engine/core/digest.h"
#include "engine/core/global.h"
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
constexpr uint32_t NotOwned = Refused(21);

constexpr std::string_view StateName = "state.json";
/// The state's copy, read when the state itself is damaged.
constexpr std::string_view CopyName = "state.copy.json";
constexpr uint64_t LongestSignature = 1 << 10;

Bytes ReadBounded(const Path& file, uint64_t longest) {
  if (fs::file_size(file) > longest) throw Refusal(Unsigned, Format("{0} is too long.", file.string()));
  return Files::ReadBytes(file);
}

std::string Sha256Of(ByteView bytes) { return HexEncode(Digest::Of(Digest::Algorithm::Sha256, bytes)); }
std::string Sha256OfFile(const Path& file) { return HexEncode(Digest::OfFile(Digest::Algorithm::Sha256, file)); }

/// The state's members with the digest of their text, which finds a copy that a torn write or a bad sector has
/// damaged and that still parses.
std::string Sealed(Json::Object members) {
  const std::string seal = Sha256Of(AsBytes(Json(members).Dump()));
  members.push_back({"seal", seal});
  return Json(std::move(members)).Dump();
}

/// The members of a sealed state. A state written before states were sealed has no seal. Throws `FormatError`.
Json Unsealed(std::string_view text) {
  Json::Object members = Json::Parse(text).AsObject();
  const auto seal = std::ranges::find(members, "seal", &Json::Member::Key);
  if (seal == members.end()) return Json(std::move(members));
  const std::string expected = seal->Value.AsText();
  members.erase(seal);
  Json state(std::move(members));
  if (Sha256Of(AsBytes(state.Dump())) != expected) throw FormatError("The state does not match its seal.");
  return state;
}

/// The folders of the sets are made here, as "set-" and six characters, and a state that names anything else was not
/// written here: following it could read, or on letting it go remove, what lies elsewhere.
bool IsSetFolder(std::string_view name) {
  constexpr std::string_view Prefix = "set-";
  return name.size() == Prefix.size() + 6 && name.starts_with(Prefix) &&
         std::ranges::all_of(name.substr(Prefix.size()), [](char c) { return std::isalnum(static_cast<uint8_t>(c)); });
}

/// The folders of sets that this process owns, each locked for as long as the application runs.
class Owners {
 public:
  Owners() = default;
  Owners(const Owners&) = delete;
  Owners& operator=(const Owners&) = delete;
  ~Owners() {
    for (const auto& [root, lock] : _locks) close(lock);
  }

  /// Whether this process holds the lock on `root`, taking it when no other process does. A folder that has been
  /// removed and made again since it was locked is locked anew.
  bool Claim(const Path& root) {
    const std::lock_guard guard(_mutex);
    if (const auto held = _locks.find(root); held != _locks.end()) {
      struct stat locked{}, current{};
      const bool isSame = fstat(held->second, &locked) == 0 && stat(root.c_str(), &current) == 0 &&
                          locked.st_dev == current.st_dev && locked.st_ino == current.st_ino;
      if (isSame) return true;
      close(held->second);
      _locks.erase(held);
    }
    fs::create_directories(root);
    const int lock = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) {
      _locks.emplace(root, lock);
      return true;
    }
    const std::error_code reason(errno, std::generic_category());
    if (lock >= 0) close(lock);
    if (reason == std::errc::resource_unavailable_try_again) return false;
    throw IoError(Format("Cannot lock {0}: {1}", root.string(), reason.message()), reason);
  }

 private:
  std::mutex _mutex;
  std::map<Path, int> _locks;
};

}  // namespace

ResourceSets::ResourceSets(Path root, Bytes publicKey) : _root(std::move(root)), _publicKey(std::move(publicKey)) {
  for (const std::string_view name : {StateName, CopyName}) {
    std::error_code absent;
    if (!fs::is_regular_file(_root / name, absent)) continue;
    try {
      Load(Unsealed(Files::ReadText(_root / name)));
      return;
    } catch (const Engine::Error& error) {
      Console::Warning(Format("The record of the resource sets is damaged: {0}", error.what()));
      _good.reset();
      _trial.reset();
      _failed.clear();
    }
  }
}

void ResourceSets::Load(const Json& state) {
  const auto read = [&](std::string_view slot, std::optional<Entry>& entry) {
    const Json* found = state.Find(slot);
    if (!found || found->IsNull()) return;
    const Json* cutStarts = found->Find("cut");
    entry = Entry{(*found)["folder"].AsText(), (*found)["version"].AsText(), (*found)["record"].AsText(),
                  (*found)["started"].AsBool(), cutStarts ? static_cast<uint32_t>(cutStarts->AsUnsigned()) : 0};
    if (!IsSetFolder(entry->Folder)) entry.reset();
  };
  read("good", _good);
  read("trial", _trial);
  for (const Json& version : state["failed"].AsArray()) _failed.push_back(version.AsText());
}

ResourceSets ResourceSets::OfThisDevice() {
  return {Paths::PersistentData() / "sets", Base64Decode(BuildSettings::Text("script_public_key"))};
}

std::string ResourceSets::Adopt(const Path& installed, const std::optional<std::string>& offered) {
  std::error_code unresolved;
  const Path source = fs::canonical(installed, unresolved);
  // A refused set is of no more use, and may fill the disk. `installed` may be a link, which is not the client's own,
  // so nothing is removed outside the folder that holds it.
  const auto removeInstalled = [&] {
    std::error_code ignored;
    if (!unresolved && source.parent_path() == fs::canonical(installed.parent_path(), ignored)) {
      fs::remove_all(source, ignored);
    }
    fs::remove(installed, ignored);
  };
  try {
    if (unresolved) throw fs::filesystem_error("Cannot find the installed set", installed, unresolved);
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

    if (!IsOwner()) throw Refusal(NotOwned, "Another process is using the resource sets.");
    std::string folder = _root / "set-XXXXXX";
    if (!mkdtemp(folder.data())) throw IoError(Format("Cannot make a folder in {0}.", _root.string()));
    fs::rename(source, folder);
    Forget(_trial);
    _trial = Entry{Path(folder).filename(), version, digest};
    Save();
    return version;
  } catch (const Refusal&) {
    removeInstalled();
    throw;
  } catch (const std::exception& error) {
    removeInstalled();
    throw Refusal(WrongFile, error.what());
  }
}

bool ResourceSets::BeginLaunch() {
  std::error_code absent;
  if (!fs::is_directory(_root, absent) || !IsOwner()) return false;
  for (const fs::directory_entry& item : fs::directory_iterator(_root, absent)) {
    const std::string name = item.path().filename();
    const auto holds = [&](const std::optional<Entry>& slot) { return slot && slot->Folder == name; };
    if (name != StateName && name != CopyName && !holds(_good) && !holds(_trial)) fs::remove_all(item.path(), absent);
  }
  if (!_trial || !_trial->IsStarted) return false;
  _trial->IsStarted = false;
  const bool hasFailed = ++_trial->CutStarts >= MostCutStarts;
  if (hasFailed) {
    _failed.push_back(_trial->Version);
    Forget(_trial);
  }
  Save();
  return hasFailed;
}

std::optional<ResourceSets::Set> ResourceSets::InUse() {
  for (std::optional<Entry>* slot : {&_trial, &_good}) {
    if (!*slot) continue;
    if (std::optional<Set> set = Open(**slot)) return set;
    Console::Warning(Format("The resources {0} are no longer as they were checked, and are let go.", (*slot)->Version));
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

void ResourceSets::FailTrial() {
  if (!_trial || !_trial->IsStarted) return;
  _failed.push_back(_trial->Version);
  _trial.reset();
  Save();
}

void ResourceSets::PauseTrial() {
  if (!_trial || !_trial->IsStarted) return;
  _trial->IsStarted = false;
  Save();
}

std::vector<std::string> ResourceSets::FindDamage() const {
  std::vector<std::string> damaged;
  for (const std::optional<Entry>* slot : {&_trial, &_good}) {
    if (!*slot) continue;
    const std::optional<PackRecord> record = OpenRecord(**slot);
    const auto isWhole = [&](const auto& file) {
      try {
        return Sha256OfFile(_root / (*slot)->Folder / file.first) == file.second.Sha256;
      } catch (const std::exception&) {
        return false;  // A file that cannot be read is not whole either.
      }
    };
    if (record && std::ranges::all_of(record->Files, isWhole)) break;
    damaged.push_back((*slot)->Folder);
  }
  return damaged;
}

void ResourceSets::LetGo(const std::vector<std::string>& folders) {
  for (std::optional<Entry>* slot : {&_trial, &_good}) {
    if (!*slot || std::ranges::count(folders, (*slot)->Folder) == 0) continue;
    Console::Warning(Format("The files of the resources {0} have changed since they were checked, and are let go.",
                            (*slot)->Version));
    Forget(*slot);
  }
  Save();
}

bool ResourceSets::HasFailed(const std::string& version) const { return std::ranges::count(_failed, version) > 0; }

PackRecord ResourceSets::ReadRecord(const Path& folder, std::string& digest) const {
  const Bytes text = ReadBounded(folder / PackRecord::FileName, PackRecord::LongestText);
  const Bytes signature = ReadBounded(folder / PackRecord::SignatureFileName, LongestSignature);
  if (!Signing::IsSignature(text, signature, _publicKey)) {
    throw Refusal(Unsigned, "The record of the pack does not bear the publisher's signature.");
  }
  digest = Sha256Of(text);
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
    const bool isSame = item.file_size() == listed->second.Size && Sha256OfFile(item.path()) == listed->second.Sha256;
    if (!isSame) throw Refusal(WrongFile, Format("{0} is not the file that the record of the pack names.", name));
    ++found;
  }
  if (found != record.Files.size()) throw Refusal(WrongFile, "A file that the record of the pack names is missing.");
}

std::optional<PackRecord> ResourceSets::OpenRecord(const Entry& entry) const {
  try {
    // The state holds the digest of the list whose signature was checked when the set was taken, so a list with that
    // digest needs no second check of its signature, nor of its version.
    const Path folder = _root / entry.Folder;
    const Bytes text = ReadBounded(folder / PackRecord::FileName, PackRecord::LongestText);
    if (Sha256Of(text) != entry.Record) return std::nullopt;
    PackRecord record = PackRecord::Parse(AsText(text));

    // A size finds a file that has been removed, cut short or replaced by a link since the set was checked, at one
    // status a file, and a status for each folder finds a folder that a link has replaced, which the content would
    // refuse to read through; a file that is damaged but not shorter is left to `FindDamage`. The folder is not
    // searched for files that the list does not name: `Set::Files` keeps them from being read.
    struct stat status{};
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
    std::string path = folder.native() + '/';
    const size_t prefix = path.size();
    const auto isPlain = [&](std::string_view name, mode_t kind) {
      path.replace(prefix, path.npos, name);
      return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
    };
    std::set<std::string_view> folders;
    for (const auto& [name, file] : record.Files) {
      for (size_t slash = name.find('/'); slash != name.npos; slash = name.find('/', slash + 1)) {
        const std::string_view parent = std::string_view(name).substr(0, slash);
        if (folders.insert(parent).second && !isPlain(parent, S_IFDIR)) return std::nullopt;
      }
      if (!isPlain(name, S_IFREG) || static_cast<uint64_t>(status.st_size) != file.Size) return std::nullopt;
    }
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<ResourceSets::Set> ResourceSets::Open(const Entry& entry) const {
  std::optional<PackRecord> record = OpenRecord(entry);
  if (!record) return std::nullopt;
  Set set{_root / entry.Folder, entry.Version};
  for (auto& [name, file] : record->Files) set.Files.insert(set.Files.end(), name);
  return set;
}

bool ResourceSets::IsOwner() const { return Global<Owners>::Get().Claim(fs::absolute(_root)); }

void ResourceSets::Forget(std::optional<Entry>& slot) {
  if (slot) _leaving.push_back(std::move(slot->Folder));
  slot.reset();
}

void ResourceSets::Save() {
  if (!IsOwner()) return;
  const auto entry = [](const std::optional<Entry>& slot) {
    if (!slot) return Json();
    return Json(Json::Object{{"folder", slot->Folder},
                             {"version", slot->Version},
                             {"record", slot->Record},
                             {"started", slot->IsStarted},
                             {"cut", slot->CutStarts}});
  };
  Json::Array failed(_failed.begin(), _failed.end());
  const std::string state =
      Sealed(Json::Object{{"good", entry(_good)}, {"trial", entry(_trial)}, {"failed", std::move(failed)}});
  Files::Write(_root / StateName, state);
  Files::Write(_root / CopyName, state);
  // Only now that the state no longer names them: a process that dies before this leaves folders that the next launch
  // clears away, never a state that names a folder which has gone.
  std::error_code ignored;
  for (const std::string& folder : _leaving) fs::remove_all(_root / folder, ignored);
  _leaving.clear();
}

}  // namespace Nimbex
