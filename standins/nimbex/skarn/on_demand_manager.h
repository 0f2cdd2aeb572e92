#pragma once

#include "sdk/cloud/native/nimbex_skarn.h"
#include "standins/nimbex/data/archive_index.h"
#include "standins/nimbex/update/mailbox.h"
#include "standins/nimbex/update/task_queue.h"
#include "standins/nimbex/update/update_site.h"

namespace StandIns::Update {

/// Those of the client's functions that this manager calls.
struct OnDemandCallbacks {
  UbrelMobile::Skarn::OnInitReturnFunc OnInitReturn;
  UbrelMobile::Skarn::OnInitProgresFunc OnInitProgress;
  UbrelMobile::Skarn::OnDownloadReturnFunc OnDownloadReturn;
  UbrelMobile::Skarn::OnDownloadProgressFunc OnDownloadProgress;
  UbrelMobile::Skarn::OnRestoreReturnFunc OnRestoreReturn;
  UbrelMobile::Skarn::OnRestoreProgresFunc OnRestoreProgress;
  UbrelMobile::Skarn::OnDownloadBatchReturnFunc OnBatchReturn;
  UbrelMobile::Skarn::OnDownloadBatchProgressFunc OnBatchProgress;
  void* Context;
};

/// Serves files on demand from the resource pack of an update site. Its start fetches the whole pack; a download then
/// unpacks files from it into the resource folder. It calls back inside `Poll`. Until the start has succeeded, the
/// operations on files and tasks throw `Failure`, as they do for unknown ids.
class OnDemandManager {
 public:
  using FileIds = std::vector<uint32_t>;

  void Start(const OnDemandCallbacks& client, std::string_view configuration);
  void Stop();
  void Poll() { _mailbox.Deliver(); }

  const ArchiveIndex& Index() const { return Opened().Index; }
  FileIds FilesBelow(std::string_view folder, bool withSubfolders) const;
  bool IsReady(uint64_t fileId) const { return Opened().IsReady(fileId); }
  std::string Md5(uint64_t fileId) const;
  bool Remove(uint64_t fileId) { return std::filesystem::remove(Opened().PathOf(fileId)); }

  /// Files that are ready are unpacked again only with `force`.
  uint64_t DownloadFile(uint64_t fileId, bool force, uint32_t priority);
  uint64_t DownloadBatch(FileIds files, bool force, uint32_t priority);
  /// Unpacks anew the files that are there but differ from the pack's.
  uint64_t Restore(uint32_t priority);
  TaskQueue& Tasks();

  Fetcher Network;
  FileIds BatchList;

 private:
  /// A fetched pack and the folder that its files go to. It does not change, so both threads may use it.
  struct Pack {
    Path File;
    Path Folder;
    ArchiveIndex Index;

    Path PathOf(uint64_t fileId) const { return Folder / Index.FileAt(fileId).Name; }
    bool IsReady(uint64_t fileId) const;
    void Unpack(const FileIds& files, bool force, const Job& job) const;
  };

  const Pack& Opened() const;
  Pack FetchPack(const std::string& url, const Path& folder, const Job& job);
  /// A job whose progress reaches `callback`, together with the stage or task `subject`.
  Job Reporting(auto callback, auto subject, const std::stop_token& stop);
  /// Calls `callback` with the client's context and `arguments` in a later poll.
  void Tell(auto callback, auto... arguments);

  OnDemandCallbacks _client{};
  std::optional<Pack> _pack;
  Mailbox _mailbox;
  std::optional<TaskQueue> _tasks;
};

}  // namespace StandIns::Update
