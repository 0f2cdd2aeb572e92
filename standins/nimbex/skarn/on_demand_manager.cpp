#include "standins/nimbex/skarn/on_demand_manager.h"

#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {
namespace {

namespace fs = std::filesystem;
using Engine::Digest;
using UbrelMobile::Skarn::InvalidId;

// The numbers of the stages and of the kind of batch result that this manager reports.
constexpr uint32_t DownloadingSnapshot = 1;
constexpr uint32_t CheckingDigests = 2;
constexpr uint32_t WholeBatch = 0;

Engine::Bytes Md5Of(const Archive& archive, size_t entry) {
  Digest digest(Digest::Algorithm::Md5);
  archive.Read(entry, [&](ByteView piece) {
    digest.Add(piece);
    return true;
  });
  return digest.Finish();
}

}  // namespace

Job OnDemandManager::Reporting(auto callback, auto subject, const std::stop_token& stop) {
  return {stop, [=, this](uint64_t done, uint64_t total) {
            _mailbox.Post(Mailbox::Kind::Progress, [=, this] { callback(_client.Context, subject, done, total); });
          }};
}

void OnDemandManager::Tell(auto callback, auto... arguments) {
  _mailbox.Post(Mailbox::Kind::Notice, [=, this] { callback(_client.Context, arguments...); });
}

void OnDemandManager::Start(const OnDemandCallbacks& client, std::string_view configuration) {
  Stop();
  const Engine::Json document = Engine::Json::Parse(configuration);
  const std::string url = document["skarn_server"].AsText();
  const Path folder = document["res_dir"].AsText();
  if (url.empty() || folder.empty()) throw Failure(Codes::BadConfiguration);
  Network.SpeedLimit = document["max_down_speed"].AsUnsigned();
  _client = client;

  const auto fetch = [=, this](uint64_t, const std::stop_token& stop) {
    const Pack pack = FetchPack(url, folder, Reporting(_client.OnInitProgress, DownloadingSnapshot, stop));
    _mailbox.Post(Mailbox::Kind::Notice, [=, this] { _pack = pack; });
  };
  _tasks.emplace(/*isHeld=*/false).Add(0, fetch, [this](uint64_t, uint32_t error) {
    Tell(_client.OnInitReturn, error == 0, error);
  });
}

void OnDemandManager::Stop() {
  _tasks.reset();
  _mailbox.Clear();
  _pack.reset();
  BatchList.clear();
}

OnDemandManager::Pack OnDemandManager::FetchPack(const std::string& url, const Path& folder, const Job& job) {
  const UpdateSite site(Network, url);
  const std::optional<Offer> offer = site.FindOffer("resources", job.Stop);
  if (!offer) throw Failure(Codes::BadManifest);

  const auto [major, minor, revision, data] = offer->Version;
  const Path cache = folder / ".pack";
  const Path file = cache / Engine::Format("{0}.{1}.{2}.{3}.zip", major, minor, revision, data);
  if (!fs::exists(file)) {
    fs::remove_all(cache);
    Draft download(cache / "download.zip");
    site.Download(*offer, download.Location(), job);
    // What an older pack left under the same names must not pass for ready.
    const Archive archive(download.Location().native());
    for (const Archive::Entry& entry : archive.Entries()) {
      if (!entry.IsFolder) fs::remove(folder / entry.Name);
    }
    download.MoveTo(file);
  }
  return {file, folder, ArchiveIndex(Archive(file.native()))};
}

const OnDemandManager::Pack& OnDemandManager::Opened() const {
  if (!_pack) throw Failure(Codes::BadConfiguration);
  return *_pack;
}

TaskQueue& OnDemandManager::Tasks() {
  Opened();
  return *_tasks;
}

OnDemandManager::FileIds OnDemandManager::FilesBelow(std::string_view folder, bool withSubfolders) const {
  FileIds files = Index().Below(Index().IdOf(folder), withSubfolders);
  std::erase_if(files, [this](uint32_t id) { return !Index().At(id).Entry; });
  return files;
}

std::string OnDemandManager::Md5(uint64_t fileId) const {
  return Engine::HexEncode(Md5Of(Archive(Opened().File.native()), *Index().FileAt(fileId).Entry));
}

uint64_t OnDemandManager::DownloadFile(uint64_t fileId, bool force, uint32_t priority) {
  Index().FileAt(fileId);
  const auto unpack = [=, this](uint64_t task, const std::stop_token& stop) {
    _pack->Unpack({static_cast<uint32_t>(fileId)}, force, Reporting(_client.OnDownloadProgress, task, stop));
  };
  return Tasks().Add(priority, unpack, [=, this](uint64_t task, uint32_t error) {
    Tell(_client.OnDownloadReturn, task, fileId, error == 0, error);
  });
}

uint64_t OnDemandManager::DownloadBatch(FileIds files, bool force, uint32_t priority) {
  const auto unpack = [this, force, files = std::move(files)](uint64_t task, const std::stop_token& stop) {
    _pack->Unpack(files, force, Reporting(_client.OnBatchProgress, task, stop));
  };
  return Tasks().Add(priority, unpack, [this](uint64_t task, uint32_t error) {
    Tell(_client.OnBatchReturn, task, InvalidId, error == 0, error, WholeBatch, "");
  });
}

uint64_t OnDemandManager::Restore(uint32_t priority) {
  const auto restore = [this, files = FilesBelow("", true)](uint64_t, const std::stop_token& stop) {
    const Archive archive(_pack->File.native());
    const Job job = Reporting(_client.OnRestoreProgress, CheckingDigests, stop);
    FileIds damaged;
    for (size_t i = 0; i < files.size(); ++i) {
      const Path path = _pack->PathOf(files[i]);
      if (fs::exists(path) && Digest::Of(Digest::Algorithm::Md5, Engine::Files::ReadBytes(path)) !=
                                  Md5Of(archive, *_pack->Index.At(files[i]).Entry)) {
        damaged.push_back(files[i]);
      }
      job.Report(i + 1, files.size());
    }
    _pack->Unpack(damaged, true, {stop});
  };
  return Tasks().Add(priority, restore,
                     [this](uint64_t, uint32_t error) { Tell(_client.OnRestoreReturn, error == 0, error); });
}

bool OnDemandManager::Pack::IsReady(uint64_t fileId) const {
  std::error_code absent;
  return fs::file_size(PathOf(fileId), absent) == Index.FileAt(fileId).Size;
}

void OnDemandManager::Pack::Unpack(const FileIds& files, bool force, const Job& job) const {
  uint64_t total = 0;
  for (const uint32_t id : files) total += Index.FileAt(id).Size;

  const Archive archive(File.native());
  uint64_t finished = 0;
  for (const uint32_t id : files) {
    if (force || !IsReady(id)) {
      Draft draft(PathOf(id).native() + ".part");
      archive.Extract(*Index.At(id).Entry, draft.Location(), Index.FileAt(id).Size, job.Part(finished, total));
      draft.MoveTo(PathOf(id));
    }
    finished += Index.At(id).Size;
  }
}

}  // namespace StandIns::Update
