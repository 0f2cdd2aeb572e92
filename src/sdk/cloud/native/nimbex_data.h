#pragma once

// The entries of libnimbex that belong to the update service's data manager. Values cross as in "nimbex_update.h".

#include <cstddef>
#include <cstdint>

#include "engine/device/native_host.h"

namespace UbrelMobile {

/// One item of a folder in an archive.
struct UBREL_FIND_FILE_INFO {
  uint32_t fileId;
  uint32_t fileSize;
  uint8_t isDirectory;
};
static_assert(sizeof(UBREL_FIND_FILE_INFO) == 12);

struct UBREL_PACKAGE_INFO {
  char szPackageName[260];
  char szPackageFilePath[260];
  uint64_t currentSize;
  uint64_t totalSize;
};
static_assert(sizeof(UBREL_PACKAGE_INFO) == 536 && offsetof(UBREL_PACKAGE_INFO, currentSize) == 520);

/// The sizes of one download task, in bytes.
struct DownloadInfo {
  uint64_t needDownloadSize;
  uint64_t downloadSize;
  uint64_t fileSize;
};

using OnDownloadErrorFunc = void (*)(void* context, uint32_t taskId, uint32_t errorCode);
using OnDownloadSuccessFunc = void (*)(void* context, uint32_t taskId);
using OnDownloadProgressFunc = void (*)(void* context, uint32_t taskId, DownloadInfo info);

}  // namespace UbrelMobile

// The manager. It owns the reader, the query object and the downloader that it hands out.

OBEL_NATIVE_EXPORT void* CreateDataManager();
OBEL_NATIVE_EXPORT void ReleaseDataManager(void* manager);
OBEL_NATIVE_EXPORT uint8_t InitDataManager(void* manager, uint32_t size, const char* configuration);
OBEL_NATIVE_EXPORT uint8_t UnitDataManager(void* manager);
OBEL_NATIVE_EXPORT void* GetDataReader(void* manager);
OBEL_NATIVE_EXPORT void* GetDataDownloader(void* manager, uint8_t reportsProgress);
OBEL_NATIVE_EXPORT void* GetDataQuery(void* manager);
OBEL_NATIVE_EXPORT uint32_t GetLastDataMgrError(void* manager);
OBEL_NATIVE_EXPORT uint64_t GetDataMgrMemorySize(void* manager);
OBEL_NATIVE_EXPORT uint8_t DataMgrPollCallback(void* manager);

// The reader. `length` brings the room in the buffer and takes back the count that was read.

OBEL_NATIVE_EXPORT uint8_t Read(void* reader, uint32_t fileId, uint64_t offset, uint8_t* buffer, uint32_t* length);
OBEL_NATIVE_EXPORT uint32_t GetLastReaderError(void* reader);

// The query object.

/// The text stays the library's.
OBEL_NATIVE_EXPORT const char* GetIFileName(void* query, uint32_t fileId);
OBEL_NATIVE_EXPORT uint32_t GetIFileId(void* query, const char* fileName);
OBEL_NATIVE_EXPORT uint32_t GetIFileSize(void* query, uint32_t fileId);
OBEL_NATIVE_EXPORT uint8_t IsIFileReady(void* query, uint32_t fileId);
OBEL_NATIVE_EXPORT uint8_t IsIFileDir(void* query, uint32_t fileId);
OBEL_NATIVE_EXPORT uint32_t UbrelFindFirstFile(void* query, uint32_t fileId, UbrelMobile::UBREL_FIND_FILE_INFO* info);
OBEL_NATIVE_EXPORT uint8_t UbrelFindNextFile(void* query, uint32_t walk, UbrelMobile::UBREL_FIND_FILE_INFO* info);
OBEL_NATIVE_EXPORT uint8_t UbrelFindClose(void* query, uint32_t walk);
OBEL_NATIVE_EXPORT uint32_t GetQuffPackagesInfo(void* query, UbrelMobile::UBREL_PACKAGE_INFO* infos, uint32_t count);
OBEL_NATIVE_EXPORT uint32_t GetLastDataQueryError(void* query);

// The downloader, whose callbacks come inside `DataMgrPollCallback`.

OBEL_NATIVE_EXPORT void* CreateDownlaodMgrCallBack(UbrelMobile::OnDownloadErrorFunc, UbrelMobile::OnDownloadSuccessFunc,
                                                   UbrelMobile::OnDownloadProgressFunc, void* context);
OBEL_NATIVE_EXPORT void DestroyDownlaodMgrCallBack(void* callback);
OBEL_NATIVE_EXPORT void* GetDownloadCallbackGCHandle(void* callback);

OBEL_NATIVE_EXPORT uint8_t InitDataDownloader(void* downloader, void* callback);
OBEL_NATIVE_EXPORT uint8_t StartDownload(void* downloader);
OBEL_NATIVE_EXPORT uint8_t PauseDownload(void* downloader);
OBEL_NATIVE_EXPORT uint8_t ResumeDonload(void* downloader);
OBEL_NATIVE_EXPORT uint8_t CancelDownload(void* downloader, uint32_t taskId);
OBEL_NATIVE_EXPORT uint32_t GetDownloadSpeed(void* downloader);
OBEL_NATIVE_EXPORT uint8_t SetDownloadSpeed(void* downloader, uint32_t speed);
OBEL_NATIVE_EXPORT uint8_t DownloadQuffData(void* downloader, uint32_t fileId, uint8_t priority, uint32_t* taskId);
OBEL_NATIVE_EXPORT uint8_t DownloadLocalData(void* downloader, const char* url, const char* savePath, uint8_t priority,
                                             uint32_t* taskId, uint8_t resumes);
OBEL_NATIVE_EXPORT uint8_t GetDownloadTaskInfo(void* downloader, uint32_t taskId, UbrelMobile::DownloadInfo* info);
OBEL_NATIVE_EXPORT uint32_t GetLastDownloaderError(void* downloader);
