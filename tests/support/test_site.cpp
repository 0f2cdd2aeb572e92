/*
 * Plays the publisher's side of an update: packs files, signs and publishes them into a folder,
 * and serves that folder over HTTP on request. Resources run from `OfferResources` through
 * `Signed` and `OfferPack` to a zip that is handed to `Pack::Publish`; `OfferPack` alone allows a
 * pack whose record or signature does not fit. `Misstate` alters the published manifest, while
 * `Tamper` alters replies on their way out.
 */
#include "support/test_site.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/core/digest.h"
#include "engine/script/signing.h"

namespace Engine {

namespace fs = std::filesystem;

void WriteZip(const Path& zip, const FileSet& files, const std::string& link, const std::string& password) {
  fs::create_directories(zip.parent_path());
  zip_t* archive = zip_open(zip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  for (const auto& [name, text] : files) {
    // libzip does not copy the texts but reads them in `zip_close`, so `files` must outlive that
    // call.
    const int64_t index =
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, text.data(), text.size(), 0), 0);
    // The Unix mode belongs in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF, which gives
    // 0xA1FF0000. The entry's text then serves as the link's target.
    if (name == link) zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    if (!password.empty()) zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password.c_str());
  }
  if (zip_close(archive) != 0) throw IoError(zip_strerror(archive));
}

FileSet ReadFiles(const Path& folder) {
  FileSet files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    if (item.is_regular_file()) files[item.path().lexically_relative(folder)] = Files::ReadText(item.path());
  }
  return files;
}

FileSet Signed(const std::string& version, FileSet files, const Pack::Secrets& secrets) {
  Nimbex::PackRecord record{.Version = Nimbex::ParseVersion(version).value()};
  for (const auto& [name, text] : files) {
    record.Files[name] = {text.size(), HexEncode(Digest::Of(Digest::Algorithm::Sha256, AsBytes(text)))};
  }
  const std::string recordText = record.Dump();
  // The very text that is stored gets signed, not a second dump of the record. The result holds
  // that text followed by the signature, so only the tail goes into the signature's file.
  const Bytes signedText = Signing::Sign(AsBytes(recordText), secrets.SigningKey());
  files[std::string(Nimbex::PackRecord::FileName)] = recordText;
  files[std::string(Nimbex::PackRecord::SignatureFileName)] = AsText(ByteView(signedText).subspan(recordText.size()));
  return files;
}

FileSet ResourcesInUse(Nimbex::ResourceSets sets) {
  const std::optional<Nimbex::ResourceSets::Set> inUse = sets.InUse();
  FileSet files = inUse ? ReadFiles(inUse->Folder) : FileSet();
  std::erase_if(files, [](const auto& file) { return Nimbex::PackRecord::IsOwnFile(file.first); });
  return files;
}

// The comma makes the secrets file before its path is handed to `_secrets`. `_private` must stay
// declared ahead of `_secrets`, and is a folder of its own so that the keys lie outside the
// published one.
TestSite::TestSite()
    : _secrets((Pack::Secrets::Generate(_private.Location() / "secrets"), _private.Location() / "secrets")) {
  Files::Write(Folder() / "manifest.json", "{}");
}

TestSite::TestSite(const Path& secretsFile) : _secrets(secretsFile) { Files::Write(Folder() / "manifest.json", "{}"); }

std::string TestSite::PublicKey() const { return Base64Encode(Signing::PublicKeyOf(_secrets.SigningKey())); }

std::string TestSite::HttpUrl() {
  // The server calls back into this object, so `_server` is declared last and is destroyed before
  // the folder, mutex and change that `Answer` uses.
  if (!_server) _server.emplace(std::bind_front(&TestSite::Answer, this));
  return _server->Url();
}

std::vector<std::string> TestSite::Requests() const {
  std::vector<std::string> targets;
  for (const LoopbackServer::Request& request : Require(_server).Requests()) targets.push_back(request.Target);
  return targets;
}

void TestSite::OfferResources(const std::string& version, const FileSet& files, bool isForced,
                              const std::string& link) {
  OfferPack(version, Signed(version, files, _secrets), isForced, link);
}

void TestSite::OfferPack(const std::string& version, const FileSet& files, bool isForced, const std::string& link) {
  WriteZip(Folder() / "upload", files, link);
  Pack::Publish({Pack::Release::Kind::Resources, Folder() / "upload", version, isForced}, Folder());
}

void TestSite::OfferProgram(const std::string& version, std::string_view package, bool isForced, bool isAudit,
                            const Pack::Secrets* signer) {
  Files::Write(Folder() / "upload", package);
  Pack::Publish({Pack::Release::Kind::Program, Folder() / "upload", version, isForced, isAudit}, Folder(),
                signer ? signer : &_secrets);
}

void TestSite::Misstate(std::string_view key, Json value) {
  Json manifest = Json::Parse(Files::ReadText(Folder() / "manifest.json"));
  manifest.Set("resources", Json(manifest["resources"]).Set(key, std::move(value)));
  Files::Write(Folder() / "manifest.json", manifest.Dump());
}

void TestSite::Tamper(std::string ending, std::function<void(LoopbackServer::Reply&)> change) {
  // One lock covers both, so a reply cannot meet the new ending with the old change.
  const std::lock_guard lock(_mutex);
  _tamperedEnding = std::move(ending);
  _tamper = std::move(change);
}

LoopbackServer::Reply TestSite::Answer(const LoopbackServer::Request& request) {
  const Path file = Folder() / request.Target.substr(1);
  if (!fs::is_regular_file(file)) return {.Status = 404};
  LoopbackServer::Reply reply{.Body = Files::ReadText(file)};
  // The change runs under this lock, so it must not call `Tamper` itself. A 404 has already
  // returned by then and stays unchanged.
  const std::lock_guard lock(_mutex);
  if (_tamper && request.Target.ends_with(_tamperedEnding)) _tamper(reply);
  return reply;
}

}  // namespace Engine
