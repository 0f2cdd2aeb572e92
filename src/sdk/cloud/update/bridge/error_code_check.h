#pragma once

#include "sdk/cloud/native/nimbex_update_errors.h"

namespace UbrelMobile {

/// What the player is told of a failure.
enum error_type : int32_t {
  error_type_init,
  error_type_network,
  error_type_net_timeout,
  error_type_device_hasno_space,
  error_type_other_system_error,
  error_type_other_error,
  error_type_cur_version_not_support_update,
  error_type_can_not_sure,
  error_type_cur_net_not_support_update,
};

/// A native error code, taken apart.
struct ErrorCodeInfo {
  bool m_bCheckOk = false;
  error_type m_nErrorType = error_type_init;
  int32_t m_nFirstModule = 0;
  int32_t m_nSecondModule = 0;
  int32_t m_nInsideErrorType = 0;
  int32_t m_nErrorCodeDetail = 0;
  /// The number to report: the detail, or for most failed downloads the downloader's own number.
  int32_t m_nErrorCode = 0;
  int32_t m_nLastCheckError = 0;
};

/// Decodes the error codes of the native update service.
class UbrelMobileErrorCodeCheck {
 public:
  ErrorCodeInfo CheckUbrelErrorCode(int32_t nErrorCode);

  /// The fields of the code that was checked last.
  int32_t GetFirstModuleType() const { return Bits(m_nLastCheckErrorCode, 23, 3); }
  int32_t GetSecondModuleType() const { return Bits(m_nLastCheckErrorCode, 26, 6); }
  int32_t GetErrorCodeType() const { return Bits(m_nLastCheckErrorCode, 20, 3); }
  int32_t GetRealErrorCode() const { return Bits(m_nLastCheckErrorCode, 0, 20); }

  static int32_t GetDownloadErrorType(int32_t downloaderror) { return Bits(downloaderror, 16, 4); }
  static int32_t GetReadDownloadErrorCode(int32_t downloaderror) { return Bits(downloaderror, 0, 16); }

  static error_type GetSecondModuleNoticeErrorType_Skarn(int32_t secondModule, int32_t errorcode);
  static error_type GetSecondModuleNoticeErrorType_Ferrow(int32_t secondModule, int32_t errorcode);

 private:
  static int32_t Bits(uint32_t code, int first, int count) { return (code >> first) & ((1u << count) - 1); }

  int32_t m_nLastCheckErrorCode = 0;
};

}  // namespace UbrelMobile
