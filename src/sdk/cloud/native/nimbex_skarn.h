/*
 * Declares a C-style interface in which untyped handles and 64-bit ids tie the calls together. A
 * callback object, made from ten function pointers and a context, goes into `InitSkarnManager`
 * with the configuration, and the other manager calls take the same manager handle. A path becomes
 * a file id, a file id starts a task, and the task id serves the later task calls and comes back
 * in the download callbacks. Those callbacks may arrive on any thread, so whatever the context
 * points to must be guarded against concurrent use.
 */
#pragma once

// The entries of libnimbex that belong to the on-demand download manager. Truth values are 32-bit integers, texts are
// NUL-terminated UTF-8, and the configuration is a count of ASCII bytes without a NUL.

#include <cstdint>

#include "engine/device/native_host.h"

namespace UbrelMobile::Skarn {

/// No file, or no task.
constexpr uint64_t InvalidId = UINT64_MAX;

using OnInitReturnFunc = void (*)(void* context, int32_t isSuccess, uint32_t errorCode);
using OnInitProgresFunc = void (*)(void* context, uint32_t stage, uint64_t nowSize, uint64_t totalSize);
using OnDownloadReturnFunc = void (*)(void* context, uint64_t taskId, uint64_t fileId, int32_t isSuccess,
                                      uint32_t errorCode);
using OnDownloadProgressFunc = void (*)(void* context, uint64_t taskId, uint64_t nowSize, uint64_t totalSize);
using OnRestoreReturnFunc = OnInitReturnFunc;
using OnRestoreProgresFunc = OnInitProgresFunc;
using OnDownloadBatchReturnFunc = void (*)(void* context, uint64_t taskId, uint64_t fileId, int32_t isSuccess,
                                           uint32_t errorCode, uint32_t batchType, const char* result);
using OnDownloadBatchProgressFunc = OnDownloadProgressFunc;
using OnDownloadIOSBackgroundDoneFunc = void (*)(void* context);
using OnSkarnFileListItemFunc = void (*)(void* context, const char* fileName, uint32_t fileStatus);

}  // namespace UbrelMobile::Skarn

// The callback object. The library may call its functions on any thread.

OBEL_NATIVE_EXPORT void* CreateSkarnCallBack(
    UbrelMobile::Skarn::OnInitReturnFunc, UbrelMobile::Skarn::OnInitProgresFunc,
    UbrelMobile::Skarn::OnDownloadReturnFunc, UbrelMobile::Skarn::OnDownloadProgressFunc,
    UbrelMobile::Skarn::OnRestoreReturnFunc, UbrelMobile::Skarn::OnRestoreProgresFunc,
    UbrelMobile::Skarn::OnDownloadBatchReturnFunc, UbrelMobile::Skarn::OnDownloadBatchProgressFunc,
    UbrelMobile::Skarn::OnDownloadIOSBackgroundDoneFunc, UbrelMobile::Skarn::OnSkarnFileListItemFunc, void* context);
// Takes the pointer from `CreateSkarnCallBack`, not the manager; both are `void*`, so the compiler
// accepts either one here.
OBEL_NATIVE_EXPORT void DestroySkarnCallBack(void* callback);
OBEL_NATIVE_EXPORT void* GetSkarnCallBackGCHandle(void* callback);

// The manager.

OBEL_NATIVE_EXPORT void* CreateSkarnManager();
OBEL_NATIVE_EXPORT void DestorySkarnManager(void* manager);
// `size` tells where the configuration ends, as no NUL marks it: a text of seven ASCII characters
// passes 7, not 8.
OBEL_NATIVE_EXPORT int32_t InitSkarnManager(void* manager, void* callback, uint32_t size, const char* configuration);
OBEL_NATIVE_EXPORT void UninitSkarnManager(void* manager);
OBEL_NATIVE_EXPORT void SkarnManagerUpdate(void* manager);

// Files and folders.

OBEL_NATIVE_EXPORT uint64_t SkarnManagerGetFileId(void* manager, const char* path);
// Compare an id with `InvalidId` before using it here. A plain truth test does not catch a missing
// file, because `InvalidId` is `UINT64_MAX` and so not zero.
OBEL_NATIVE_EXPORT int32_t SkarnManagerIsFileReady(void* manager, uint64_t fileId);
OBEL_NATIVE_EXPORT uint64_t SkarnManagerGetFileSizeCompressed(void* manager, uint64_t fileId);
// An MD5 written in hex has 32 digits, so with a terminating NUL it needs 33 bytes.
OBEL_NATIVE_EXPORT int32_t SkarnManagerGetFileMd5(void* manager, uint64_t fileId, uint32_t size, char* buffer);
OBEL_NATIVE_EXPORT int32_t SkarnManagerRemoveFile(void* manager, uint64_t fileId);
// The return value is a truth value and the count comes out through `total`; a return of 1 does
// not mean one file.
OBEL_NATIVE_EXPORT int32_t SkarnManagerGetBatchDirFileCount(void* manager, const char* folder, int32_t withSubfolders,
                                                            uint32_t* total);
OBEL_NATIVE_EXPORT uint64_t SkarnManagerGetBatchDirSizeCompressed(void* manager, const char* folder,
                                                                  int32_t withSubfolders);
OBEL_NATIVE_EXPORT int32_t SkarnManagerIsBatchDirReady(void* manager, const char* folder, int32_t withSubfolders,
                                                       uint32_t* total, uint32_t* ready, uint32_t* notReady);

// Tasks.

OBEL_NATIVE_EXPORT uint64_t SkarnManagerDownloadFile(void* manager, uint64_t fileId, int32_t force, uint32_t priority);
OBEL_NATIVE_EXPORT uint64_t SkarnManagerDownloadBatchDir(void* manager, const char* folder, int32_t withSubfolders,
                                                         int32_t force, uint32_t priority);
// The list under construction has no handle of its own. This call, `SkarnManagerAddBatchListItem`
// and `SkarnManagerDownloadBatchList` share only the manager, so two lists cannot be built side by
// side on one manager. Prepare first, add each file id, then start the download.
OBEL_NATIVE_EXPORT void SkarnManagerPrepare4DownloadBatchList(void* manager);
OBEL_NATIVE_EXPORT int32_t SkarnManagerAddBatchListItem(void* manager, uint64_t fileId);
OBEL_NATIVE_EXPORT uint64_t SkarnManagerDownloadBatchList(void* manager, int32_t force, uint32_t priority);
// The task id is known only from this return value, since `OnRestoreReturnFunc` and
// `OnRestoreProgresFunc` carry none.
OBEL_NATIVE_EXPORT uint64_t SkarnManagerStartRestoreFiles(void* manager, uint32_t priority);
// Task ids and file ids are both `uint64_t`, so the compiler does not notice when one is passed
// for the other.
OBEL_NATIVE_EXPORT int32_t SkarnManagerRemoveTask(void* manager, uint64_t taskId);
OBEL_NATIVE_EXPORT int32_t SkarnManagerPauseTask(void* manager, uint64_t taskId);
OBEL_NATIVE_EXPORT int32_t SkarnManagerResumeTask(void* manager, uint64_t taskId);
OBEL_NATIVE_EXPORT int32_t SkarnManagerSetTaskPriority(void* manager, uint64_t taskId, uint32_t priority);

// Speed and limits.

OBEL_NATIVE_EXPORT double SkarnManagerGetCurrentSpeed(void* manager);
OBEL_NATIVE_EXPORT int32_t SkarnManagerSetImmDLMaxSpeed(void* manager, uint64_t speed);
OBEL_NATIVE_EXPORT int32_t SkarnManagerSetImmDLMaxTask(void* manager, uint32_t count);
OBEL_NATIVE_EXPORT int32_t SkarnManagerSetImmDLMaxDownloadsPerTask(void* manager, uint32_t count);
OBEL_NATIVE_EXPORT int32_t SkarnManagerSetImmDLGapSize(void* manager, uint32_t size);
// All six settings are 32-bit integers that convert into one another silently, so only their order
// keeps a flag from landing in a limit.
OBEL_NATIVE_EXPORT void SkarnManagerSetIOSBGDownloadSkarnSettings(void* manager, int32_t cellularAccess,
                                                                  int32_t resumeData, uint32_t timeout,
                                                                  uint32_t retries, uint32_t minFileSize,
                                                                  uint32_t maxTasks);
