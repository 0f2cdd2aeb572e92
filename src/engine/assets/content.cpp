/*
 * Finds content files, reads them and shares the results through one global `Library`. A load
 * first picks the class that reads the file, then looks for a living object under that file and
 * class, and only then reads it from disk. The library refers to loaded objects weakly, so they
 * live as long as somebody else holds them, except for the pinned ones. Reading goes through
 * `Reading`, which puts the file's name in front of errors; nested loads thus give a chain from
 * the outer file to the inner one.
 */
#include "engine/assets/content.h"

#include <map>
#include <set>

#include "engine/assets/asset.h"
#include "engine/assets/content_reader.h"
#include "engine/core/assembly.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/text.h"
#include "engine/device/device.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Library {
  /// Empty while only the packed content is searched.
  Path Installed;
  std::set<std::string, std::less<>> InstalledFiles;
  std::optional<std::map<std::string, std::string, std::less<>>> Addresses;
  /// By file and by the class that read it; null for JSON.
  std::map<std::pair<std::string, const Type*>, std::weak_ptr<Managed>> Loaded;

  std::set<std::shared_ptr<Managed>> Pinned;
  std::set<std::string> BeingRead;
};

Library& CurrentLibrary() { return Global<Library>::Get(); }

/// Whether a file of that path below the installed folder was checked with it. A path such as "a//b" or "a/./b" names
/// the same file as "a/b".
bool IsInstalled(const Library& library, std::string_view file) {
  return !library.Installed.empty() && library.InstalledFiles.contains(Path(file).lexically_normal().generic_string());
}

/// Gives whatever goes wrong the name of the file, and refuses a file that needs itself.
template <class Work>
auto Reading(const std::string& file, Work work) {
  std::set<std::string>& beingRead = Global<Library>::Get().BeingRead;
  // The set holds files whose reading is still under way, so finding the name there means that the
  // file was reached again from within itself. Without this, two templates that name each other
  // would recurse without end.
  if (!beingRead.insert(file).second) throw ContentError(file + " refers to itself.");
  const Subscription done([&] { beingRead.erase(file); });
  try {
    return work();
  } catch (const std::exception& error) {
    throw ContentError(Format("{0}: {1}", file, error.what()));
  }
}

Json ParseFile(const Path& file) { return Json::Parse(Files::ReadText(file), Json::Comments::Allow); }

// Gives the class whose own loader reads the file, or null for the JSON reader. The wanted class
// is asked first, so a ".json" file wanted as `TextAsset` yields its raw bytes. Otherwise a class
// derived from the wanted one may claim the extension, which is how a plain `Asset` can be asked
// for.
const Type* FindFormat(const std::string& file, const Type& wanted) {
  const std::string extension = ToLower(Path(file).extension().string());
  const auto reads = [&](const Type& type) {
    const auto format = type.FindAttribute<FileFormat>();
    if (!format || !type.IsA(wanted)) return false;
    return format->FileExtensions.empty() ? type == wanted : std::ranges::count(format->FileExtensions, extension) > 0;
  };
  if (reads(wanted)) return &wanted;
  if (extension == ".json") return nullptr;
  for (const Type* type : Assembly::Model().Types()) {
    if (reads(*type)) return type;
  }
  throw ContentError(Format("{0} cannot be read as {1}.", file, wanted.Name()));
}

std::shared_ptr<Managed> LoadWhole(const std::string& file, const Type& wanted) {
  const Type* format = FindFormat(file, wanted);
  if (auto loaded = CurrentLibrary().Loaded[{file, format}].lock()) return loaded;

  // Located outside `Reading`, because the error for a missing file already names it.
  const Path path = Content::Locate(file);
  auto loaded = Reading(file, [&]() -> std::shared_ptr<Managed> {
    if (format) return format->FindAttribute<FileFormat>()->Load(file);
    return ContentReader().ReadAssetOrTemplate(ParseFile(path));
  });
  // A name set during loading is kept; otherwise "sounds/step.mp3" becomes "step". Templates are
  // no assets and keep their object's name.
  if (auto* asset = dynamic_cast<Asset*>(loaded.get()); asset && asset->Name().empty()) {
    asset->SetName(path.stem().string());
  }
  CurrentLibrary().Loaded[{file, format}] = loaded;
  return loaded;
}

}  // namespace

void Content::UseInstalled(Path folder, std::set<std::string, std::less<>> files) {
  Library& library = CurrentLibrary();
  // An unchanged set of resources keeps the cache, so that what is loaded goes on being shared.
  if (folder == library.Installed && files == library.InstalledFiles) return;
  library.Installed = std::move(folder);
  library.InstalledFiles = std::move(files);
  library.Addresses.reset();
  library.Loaded.clear();
}

std::optional<Path> Content::TryLocate(std::string_view file) {
  const Library& library = CurrentLibrary();
  for (const Path& folder : {library.Installed, Paths::Content()}) {
    // Checked before the folder can be skipped, so that a path leading outside is an error and not
    // just a missing file.
    const std::optional<Path> path = Files::Inside(folder, file);
    if (!path) throw ContentError(Format("\"{0}\" is not a path inside the content.", file));
    // An installed file that was not checked is passed over, and the packed one of the same path
    // is used.
    if (folder.empty() || (folder == library.Installed && !IsInstalled(library, file))) continue;
    std::error_code absent;
    if (fs::is_regular_file(*path, absent)) return path;
  }
  return std::nullopt;
}

Path Content::Locate(std::string_view file) {
  if (auto path = TryLocate(file)) return *path;
  throw ContentError(Format("{0} is missing from the content.", file));
}

std::optional<std::string> Content::FileOf(std::string_view address) {
  Library& library = CurrentLibrary();
  if (!library.Addresses) {
    std::map<std::string, std::string, std::less<>> addresses;
    // The installed catalogue comes last, so its entries replace packed ones with the same
    // address. `TryLocate` gives it the same precedence by searching it first.
    for (const Path& folder : {Paths::Content(), library.Installed}) {
      const Path catalogue = folder / "catalogue.json";
      if (folder.empty() || (folder == library.Installed && !IsInstalled(library, "catalogue.json")) ||
          !fs::exists(catalogue)) {
        continue;
      }
      Reading(catalogue.string(), [&] {
        const Json entries = ParseFile(catalogue);
        for (const auto& [key, file] : entries.AsObject()) addresses[key] = file.AsText();
      });
    }
    // Set only once both catalogues have been read; after a failure the next call tries again.
    library.Addresses = std::move(addresses);
  }
  const auto entry = library.Addresses->find(address);
  return entry != library.Addresses->end() ? std::optional(entry->second) : std::nullopt;
}

std::shared_ptr<Managed> Content::Load(const std::string& file, const Type& wanted) {
  const size_t mark = file.find('#');
  // For "atlas.json#coin" the whole is "atlas.json", loaded as any `Asset`, since `wanted`
  // describes the part "coin".
  auto loaded = LoadWhole(file.substr(0, mark), mark == file.npos ? wanted : TypeOf<Asset>());
  if (mark != file.npos) {
    auto* whole = dynamic_cast<Asset*>(loaded.get());
    const auto part = whole ? whole->FindPart(file.substr(mark + 1)) : nullptr;
    if (!part) throw ContentError(Format("{0} has no part \"{1}\".", file.substr(0, mark), file.substr(mark + 1)));
    // Holding a part holds the whole, so that its other parts are not loaded a second time.
    loaded = {std::make_shared<std::pair<std::shared_ptr<Managed>, std::shared_ptr<Asset>>>(loaded, part), part.get()};
  }
  // Needed because a JSON file may hold any asset or a template, whatever was wanted.
  if (!Value::Of(loaded).FindInstance(wanted)) throw ContentError(Format("{0} is no {1}.", file, wanted.Name()));
  return loaded;
}

std::vector<std::shared_ptr<SceneObject>> Content::ReadScene(const std::string& file) {
  SceneReading reading(file);
  while (reading.Step()) {
  }
  return reading.Roots();
}

// The reader's nodes point into `_document`, so it is stored before `BeginScene` and must not
// change until the last step.
SceneReading::SceneReading(std::string file) : _file(std::move(file)) {
  const Path path = Content::Locate(_file);
  _document = Reading(_file, [&] { return ParseFile(path); });
  Reading(_file, [&] { _reader.BeginScene(_document); });
}

// The file counts as being read only during a step, not between frames, so other loads of it in
// between are not taken for a cycle.
bool SceneReading::Step() {
  return Reading(_file, [&] { return _reader.ReadStep(); });
}

float SceneReading::Progress() const {
  const size_t count = _reader.StepCount();
  // A scene without objects has no steps and counts as complete, which also avoids dividing zero
  // by zero.
  return count == 0 ? 1 : static_cast<float>(_reader.StepsDone()) / static_cast<float>(count);
}

void Content::Pin(std::shared_ptr<Managed> loaded) { Global<Library>::Get().Pinned.insert(std::move(loaded)); }

std::shared_ptr<Managed> Resources::LoadAny(std::string_view name) {
  const std::string file = Format("resources/{0}.json", name);
  // Only a missing file gives null; one that is there but cannot be read still throws.
  if (!Content::TryLocate(file)) return nullptr;
  auto resource = Content::Load<Managed>(file);
  Content::Pin(resource);
  return resource;
}

}  // namespace Engine
