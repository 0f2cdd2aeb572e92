/*
 * Declares the interface for one update run, driven by polling. Nine function pointers and a
 * context form the callback object, which `InitVersionMgr` joins to a manager together with the
 * configuration. After `CheckAppUpdate`, the caller keeps calling `PoolVersionManager`, and
 * version information, progress, errors and success reach the callbacks inside that call. A
 * manager carries out a single run, so another run needs another manager.
 */
#pragma once

// The entries of libnimbex that belong to the update service's version manager. Truth values are bytes, texts are
// NUL-terminated UTF-8, and a configuration is a count of ASCII bytes without a NUL.

#include <cstddef>
#include <cstdint>

#include "engine/device/native_host.h"

namespace UbrelMobile {

struct PROGRAMMEVERSION {
  uint16_t MajorVersion_Number;
  uint16_t MinorVersion_Number;
  uint16_t Revision_Number;
};

struct DATAVERSION {
  uint16_t DataVersion;
};

// Eight bytes with an alignment of two: three 16-bit program numbers followed by the 16-bit data
// version, without padding.
struct APPVERSION {
  PROGRAMMEVERSION programmeVersion;
  DATAVERSION dataVersion;
};

/// The version server's answer.
struct VERSIONINFO {
  // The flags are bytes because the library fixes the layout; a wider type would move every member
  // after it.
  uint8_t isAppUpdating;
  uint8_t isNeedUpdating;
  uint8_t isForcedUpdating;
  uint8_t canGrayUpdate;
  APPVERSION newAppVersion;
  // The four flags fill bytes 0 to 3 and the version bytes 4 to 11. Four bytes of padding then
  // bring this member to offset 16.
  uint64_t needDownloadSize;
  uint8_t isAuditVersion;
  uint8_t isGrayVersion;
  uint8_t isNormalVersion;
};
// Catches a target that aligns 64-bit integers to four bytes. There `needDownloadSize` would start
// at 12 and the struct would take 24 bytes, so the fields would be read from the wrong places.
static_assert(sizeof(VERSIONINFO) == 32 && offsetof(VERSIONINFO, needDownloadSize) == 16);

/// What a run is doing. The library may also report numbers that have no name.
enum class VERSIONSTAGE : int32_t {
  // The values are what the library sends, so they must not be renumbered. The fixed `int32_t`
  // base lets the enum hold unnamed numbers too, which is why a `switch` over it needs a default.
  VS_Start = 0,
  VS_SelfDataCheck = 1,
  VS_SelfDataRepair = 2,
  VS_GetVersionInfo = 3,
  VS_GetDownloadVersion = 4,
  VS_DownloadData = 5,
  VS_MergeData = 6,
  VS_ExtractData = 7,
  VS_DiffUpdate = 8,
  VS_FullUpdate = 9,
  VS_FirstExtract = 10,
  VS_FullUpdate_Extract = 11,
  VS_FullUpdate_GetFileList = 12,
  VS_FullUpdate_GetMetaFile = 13,
  VS_FullUpdate_CompareMetaFile = 14,
  VS_DownApkConfig = 15,
  VS_CreateApk = 16,
  VS_CheckApkMd5 = 17,
  VS_FullUpdate_CreateTask = 18,
  VS_RestoreQUFF = 19,
  VS_MergeQUFF = 20,
  VS_DownPackage = 21,
  VS_FileDiff = 22,
  VS_FileDiff_DownConfig = 23,
  VS_FileDiff_DownDiff = 24,
  VS_FileDiff_CheckLocalFile = 25,
  VS_FileDiff_MergeDiff = 26,
  VS_FileDiff_RetoreFullQuff = 27,
  VS_FileDiff_DownFullQuff = 28,
  VS_FileDiff_ExtractFullFile = 29,
  VS_FileDiff_CreateTask = 30,
  VS_Filelist_Check = 31,

  // The numbers jump here from 31 to 69, and again further down, so a stage cannot serve as an
  // index into a table of the named stages.
  VS_Ferrow_Version = 69,
  VS_ApkUpdate = 70,
  VS_ApkUpdateDownConfig = 71,
  VS_ApkUpdateDownDiffFile = 72,
  VS_ApkUpdateDownFullApk = 73,
  VS_ApkUpdateCheckCompletedApk = 74,
  VS_ApkUpdateCheckLocalApk = 75,
  VS_ApkUpdateCheckConfig = 76,
  VS_ApkUpdateCheckDiff = 77,
  VS_ApkUpdateMergeDiff = 78,
  VS_ApkUpdateCheckFull = 79,
  VS_ApkUpdateCheckPredownloadApk = 80,

  VS_SourceUpdateCures = 90,
  VS_SourceUpdateDownloadList = 91,
  VS_SourcePrepareUpdate = 92,
  VS_SourceAnalyseDiff = 93,
  VS_SourceDownload = 94,
  VS_SourceExtract = 95,
  VS_SourceDownload4IOSBGDownload = 96,
  VS_SourceCheckPredownloadPatch = 97,
  VS_SourceExtractPredownloadPatch = 98,
  VS_Success = 99,
  // Not the highest number: the stages from 200 on lie above it, so `stage >= VS_Success` does not
  // tell that a run has ended.
  VS_Fail = 100,

  VS_SourcePrepareUpdate_JORVFSDB = 200,
  VS_SourceAnalyseDiff_JORVFSDB = 201,
  VS_SourceDownload_JORVFSDB = 202,
  VS_SourceExtract_JORVFSDB = 203,
  VS_SourceUpdate_JORVFSDB = 204,
};

using OnGetNewVersionInfoFunc = uint8_t (*)(void* context, const VERSIONINFO* info, const char* fileInfo);
using OnProgressFunc = void (*)(void* context, VERSIONSTAGE stage, uint64_t totalSize, uint64_t nowSize);
using OnProgressDetailFunc = void (*)(void* context, VERSIONSTAGE stage, int32_t fileInfo, uint64_t totalSize,
                                      uint64_t nowSize);
using OnErrorFunc = void (*)(void* context, VERSIONSTAGE stage, uint32_t errorCode);
using OnSuccessFunc = void (*)(void* context);
using SaveConfigFunc = void (*)(void* context, uint32_t bufferSize, const void* configBuffer);
using OnNoticeInstallApkFunc = uint8_t (*)(void* context, const char* path);
using OnActionMsgFunc = uint8_t (*)(void* context, const char* message);
using OnFerrowIOSBGDownloadDoneFunc = void (*)(void* context);

}  // namespace UbrelMobile

// The callback object. Its functions are called inside `PoolVersionManager` and nowhere else.

OBEL_NATIVE_EXPORT void* CreateVersionInfoCallBack(UbrelMobile::OnGetNewVersionInfoFunc, UbrelMobile::OnProgressFunc,
                                                   UbrelMobile::OnProgressDetailFunc, UbrelMobile::OnErrorFunc,
                                                   UbrelMobile::OnSuccessFunc, UbrelMobile::SaveConfigFunc,
                                                   UbrelMobile::OnNoticeInstallApkFunc, UbrelMobile::OnActionMsgFunc,
                                                   UbrelMobile::OnFerrowIOSBGDownloadDoneFunc, void* context);
// The callback object must outlive the last `PoolVersionManager` call that can use it, since its
// functions run in there.
OBEL_NATIVE_EXPORT void DestroyVersionInfoCallBack(void* callback);
OBEL_NATIVE_EXPORT void* GetCallBackGCHandle(void* callback);

// The manager, which carries out one run.

OBEL_NATIVE_EXPORT void* CreateVersionManager();
OBEL_NATIVE_EXPORT void ReleaseVersionManager(void* manager);
OBEL_NATIVE_EXPORT uint8_t InitVersionMgr(void* manager, void* callback, uint32_t size, const char* configuration);
OBEL_NATIVE_EXPORT uint8_t UnitVersionMgr(void* manager);
OBEL_NATIVE_EXPORT uint8_t CheckAppUpdate(void* manager);
// The callbacks run on the calling thread and hold this call up until they return. When the caller
// stops polling, no more of them arrive.
OBEL_NATIVE_EXPORT void PoolVersionManager(void* manager);
// `goOn` is one byte, so an integer flag of 256 would arrive as 0; pass a plain 0 or 1.
OBEL_NATIVE_EXPORT uint8_t SetNextStage(void* manager, uint8_t goOn);
OBEL_NATIVE_EXPORT void CancelUpdate(void* manager);

// Signed, while `DATAVERSION` holds the number unsigned: 40000 would come back as -25536. Cast to
// `uint16_t` before comparing the two.
OBEL_NATIVE_EXPORT int16_t GetCurDataVersion(void* manager);
// The code splits up as "nimbex_update_errors.h" lays out: 0x1120007 is module 2 (version), type 1
// (download error), kind 2 (network) and number 7.
OBEL_NATIVE_EXPORT uint32_t GetVersionMgrLastError(void* manager);
OBEL_NATIVE_EXPORT uint64_t GetMemorySize(void* manager);
OBEL_NATIVE_EXPORT uint32_t GetActionDownloadSpeed(void* manager);
// The total comes before the current size, as in `OnProgressFunc`, but the callbacks in
// "nimbex_skarn.h" have them the other way round. Both are 64-bit, so a swap compiles.
OBEL_NATIVE_EXPORT uint8_t GetProgressDetail(void* manager, uint32_t* stage, uint32_t* fileInfo, uint64_t* totalSize,
                                             uint64_t* nowSize);
OBEL_NATIVE_EXPORT uint8_t GetSubpatchNewVesion(void* manager, uint32_t id, const char* version, uint64_t* fileSize);
// The two flags are bytes here, while the similar call of the on-demand manager takes 32-bit
// integers.
OBEL_NATIVE_EXPORT void VersionManagerSetIOSBGDownloadAttribute(void* manager, uint8_t cellularAccess,
                                                                uint8_t resumeData, uint32_t timeout, uint32_t retries);
OBEL_NATIVE_EXPORT void DynamicAdjustFerrowSystemParameter(void* manager, int32_t key, uint32_t size,
                                                           const char* value);
