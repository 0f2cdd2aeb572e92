#include "standins/nimbex/data/downloader.h"

#include "standins/nimbex/update/failure.h"

namespace StandIns::Update {

using UbrelMobile::DownloadInfo;

uint32_t Downloader::Add(uint8_t priority, std::function<void(const Job&)> work) {
  const auto run = [this, work = std::move(work)](uint32_t id, const std::stop_token& stop) {
    work({stop, [&](uint64_t done, uint64_t total) {
            _mailbox.Post(Mailbox::Kind::Progress, [=, this] { NoteProgress(id, {total, done, total}); });
          }});
  };
  const uint32_t id = Tasks().Add(priority, run, [this](uint32_t id, uint32_t error) {
    _mailbox.Post(Mailbox::Kind::Notice, [=, this] { NoteEnd(id, error); });
  });
  _infos[id] = {};
  return id;
}

uint32_t Downloader::AddDownload(uint8_t priority, std::string url, Path file) {
  return Add(priority, [this, url = std::move(url), file = std::move(file)](const Job& job) {
    Draft draft(file.native() + ".part");
    Descriptor output = Descriptor::Create(draft.Location());
    Network.Fetch(url, job, [&](ByteView piece) { output.Write(piece); });
    draft.MoveTo(file);
  });
}

DownloadInfo Downloader::InfoOf(uint32_t taskId) const {
  const auto found = _infos.find(taskId);
  if (found == _infos.end()) throw Failure(Codes::UnknownId);
  return found->second;
}

void Downloader::Shutdown() {
  _tasks.reset();
  _mailbox.Clear();
  _infos.clear();
}

TaskQueue& Downloader::Tasks() { return _tasks ? *_tasks : _tasks.emplace(/*isHeld=*/true); }

void Downloader::NoteProgress(uint32_t taskId, DownloadInfo info) {
  _infos[taskId] = info;
  const auto client = Client.lock();
  if (client && ReportsProgress) client->OnProgress(client->Context, taskId, info);
}

void Downloader::NoteEnd(uint32_t taskId, uint32_t error) {
  const auto client = Client.lock();
  if (!client) return;
  if (error == 0) return client->OnSuccess(client->Context, taskId);
  client->OnError(client->Context, taskId, error);
}

}  // namespace StandIns::Update
