/*
 * Builds a content folder in a staging folder beside the target and swaps it in at the end.
 * BuildContent merges the settings, copies the content, and has PackScripts add the scripts to the
 * staged copy; it may also pack a first set of resources. PackScripts can also work alone on an
 * existing content folder, where it updates the catalogue in place.
 */
#include "pack/content_builder.h"

#include "engine/core/text.h"
#include "engine/script/script_compiler.h"
#include "pack/update_site.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ScriptSubfolder = "script";

Json ReadDocument(const Path& file) {
  try {
    return Json::Parse(Files::ReadText(file), Json::Comments::Allow);
  } catch (const FormatError& error) {
    // Puts the path in front of a parse error, since one build reads several documents. Other
    // exceptions pass through unchanged.
    throw FormatError(Format("{0}: {1}", file.string(), error.what()));
  }
}

void RequireReplaceable(const Path& folder) {
  // The script image marks a folder as built content. This check guards the remove_all at the end
  // of BuildContent, which deletes whatever the folder holds.
  if (!fs::exists(folder) || fs::is_empty(folder) || fs::exists(folder / ScriptSubfolder / "Hotfix.dll")) return;
  throw IoError(Format("{0} holds files that are not built content.", folder.string()));
}

}  // namespace

void PackScripts(const Path& scriptFolder, const Secrets& secrets, const Path& contentFolder) {
  // Compiling and signing come before the first write, so scripts that do not compile leave the
  // content folder as it was.
  const ScriptImage::SignedFiles files = CompileScripts(ReadScriptFolder(scriptFolder)).Sign(secrets.SigningKey());

  const Path catalogueFile = contentFolder / "catalogue.json";
  // Without a catalogue an empty one is started; otherwise its other entries are kept.
  Json catalogue = fs::exists(catalogueFile) ? ReadDocument(catalogueFile) : Json();
  for (const auto& [address, bytes] : {std::pair("Hotfix.dll", &files.Image), {"Hotfix.pdb", &files.Symbols}}) {
    const std::string file = Format("{0}/{1}", ScriptSubfolder, address);
    Files::Write(contentFolder / file, secrets.ScriptCipher().Encrypt(*bytes));
    catalogue.Set(address, file);
  }
  Files::Write(catalogueFile, catalogue.Dump());
}

void BuildContent(const ContentSources& sources, const Path& output) {
  RequireReplaceable(output);
  const Secrets secrets(sources.SecretsFile);
  Json settings = ReadDocument(sources.SettingsFile);
  for (const auto& [key, value] : secrets.ClientSettings()) settings.Set(key, value);
  // Later values replace earlier ones: a text setting wins over a secret, and a secret over the
  // settings file.
  for (const auto& [key, text] : sources.TextSettings) settings.Set(key, text);

  // Drops a trailing slash: in /work, both "out" and "out/" become "/work/out", so staging is
  // "/work/out.staging". With the slash kept, ".staging" would land inside the output folder.
  const Path folder = (fs::absolute(output) / "").lexically_normal().parent_path();
  const Path staging = folder.string() + ".staging";
  // An interrupted build may have left files here, which would otherwise mix with the new ones.
  fs::remove_all(staging);
  fs::create_directories(staging);
  fs::copy(sources.ContentFolder, staging, fs::copy_options::recursive);
  Files::Write(staging / "settings.json", settings.Dump());
  PackScripts(sources.ScriptFolder, secrets, staging);
  if (!sources.FirstResourcesFolder.empty()) {
    const Json first = ReadDocument(staging / "resources/Android_FirstSourceVersion.json");
    const std::string version = Format("{0}.{1}.{2}.{3}", first["Major"].AsUnsigned(), first["Miner"].AsUnsigned(),
                                       first["Patch"].AsUnsigned(), first["Build"].AsUnsigned());
    WriteResourcePack(sources.FirstResourcesFolder, version, secrets, staging / "streaming/first_source.png");
  }

  // A rename cannot replace a folder that holds files, so the old one has to go first. Any failure
  // above this line leaves it untouched.
  fs::remove_all(folder);
  fs::rename(staging, folder);
}

}  // namespace Pack
