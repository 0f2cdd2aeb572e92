#pragma once

#include "sdk/cloud/native/nimbex_data.h"
#include "standins/nimbex/update/fetcher.h"
#include "standins/nimbex/update/mailbox.h"
#include "standins/nimbex/update/task_queue.h"

namespace StandIns::Update {

struct DownloadCallbacks {
  UbrelMobile::OnDownloadErrorFunc OnError;
  UbrelMobile::OnDownloadSuccessFunc OnSuccess;
  UbrelMobile::OnDownloadProgressFunc OnProgress;
  void* Context;
};

/// The tasks of a data manager, which wait until the queue is released. An interrupted download starts over.
class Downloader {
 public:
  uint32_t Add(uint8_t priority, std::function<void(const Job&)> work);
  /// `file` appears only when all of it is there.
  uint32_t AddDownload(uint8_t priority, std::string url, Path file);
  /// As of the last poll. Throws `Failure` for an id that was never given out.
  UbrelMobile::DownloadInfo InfoOf(uint32_t taskId) const;
  void Poll() { _mailbox.Deliver(); }
  /// Drops the tasks and the calls that are still due.
  void Shutdown();

  TaskQueue& Tasks();

  Fetcher Network;
  /// Nothing is called once the client has destroyed its callback object.
  std::weak_ptr<DownloadCallbacks> Client;
  bool ReportsProgress = false;

 private:
  void NoteProgress(uint32_t taskId, UbrelMobile::DownloadInfo info);
  void NoteEnd(uint32_t taskId, uint32_t error);

  std::map<uint32_t, UbrelMobile::DownloadInfo> _infos;
  Mailbox _mailbox;
  /// Made on first use, since most data managers only read.
  std::optional<TaskQueue> _tasks;
};

}  // namespace StandIns::Update
