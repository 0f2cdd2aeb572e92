#include "standins/nimbex/data/data_manager.h"

#include <algorithm>

#include "engine/core/json.h"
#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {

using Engine::Json;

void DataManager::Open(std::string_view configuration) {
  Close();
  const Json document = Json::Parse(configuration);
  const Json::Array& files = document["quff"]["filelist"].AsArray();
  if (files.size() != 1) throw Failure(Codes::NotSupported);
  const Json& secret = document["quff"]["password"];
  const std::string password = secret["haspassword"].AsBool() ? secret["value"].AsText() : "";
  _package = std::make_unique<Package>(files[0]["filename"].AsText(), password,
                                       Archive(files[0]["filepath"].AsText(), password));
}

void DataManager::Close() {
  Downloads.Shutdown();
  _walks.clear();
  _package.reset();
}

const DataManager::Package& DataManager::Opened() const {
  if (!_package) throw Failure(Codes::BadConfiguration);
  return *_package;
}

size_t DataManager::Read(uint32_t fileId, uint64_t offset, std::span<uint8_t> buffer) const {
  size_t count = 0;
  Opened().Zip.Read(*Index().FileAt(fileId).Entry, [&](ByteView piece) {
    const size_t skipped = std::min<uint64_t>(offset, piece.size());
    const size_t taken = std::min(piece.size() - skipped, buffer.size() - count);
    std::ranges::copy(piece.subspan(skipped, taken), buffer.begin() + count);
    offset -= skipped;
    count += taken;
    return count < buffer.size();
  });
  return count;
}

UbrelMobile::UBREL_PACKAGE_INFO DataManager::PackageInfo() const {
  const Path& file = Opened().Zip.File();
  const uint64_t size = std::filesystem::file_size(file);
  UbrelMobile::UBREL_PACKAGE_INFO info{.currentSize = size, .totalSize = size};
  Opened().Name.copy(info.szPackageName, sizeof info.szPackageName - 1);
  file.native().copy(info.szPackageFilePath, sizeof info.szPackageFilePath - 1);
  return info;
}

uint32_t DataManager::BeginWalk(uint32_t folderId) {
  const std::vector<uint32_t> ids = Index().Below(folderId, false);
  if (ids.empty()) throw Failure(Codes::UnknownId);
  _walks[++_lastWalk].assign(ids.begin(), ids.end());
  return _lastWalk;
}

bool DataManager::Advance(uint32_t walk, UbrelMobile::UBREL_FIND_FILE_INFO& item) {
  const auto rest = _walks.find(walk);
  if (rest == _walks.end() || rest->second.empty()) return false;
  const uint32_t id = rest->second.front();
  rest->second.pop_front();
  item = {id, static_cast<uint32_t>(Index().At(id).Size), !Index().At(id).Entry};
  return true;
}

uint32_t DataManager::AddArchivedFile(uint32_t fileId, uint8_t priority) {
  const auto verify = [file = Opened().Zip.File(), password = Opened().Password,
                       item = Index().FileAt(fileId)](const Job& job) {
    uint64_t done = 0;
    Archive(file.native(), password).Read(*item.Entry, [&](ByteView piece) {
      job.Report(done += piece.size(), item.Size);
      return true;
    });
  };
  return Downloads.Add(priority, verify);
}

}  // namespace StandIns::Update
