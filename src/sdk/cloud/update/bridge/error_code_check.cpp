/*
 * Takes a packed native error code apart and chooses what the player is told.
 * `CheckUbrelErrorCode` stores the code, reads its fields through the getters and then branches on
 * the inside error type. Download and system failures are judged by number, module failures by the
 * rule tables. Whatever matches no case stays `error_type_other_error`.
 */
#include "sdk/cloud/update/bridge/error_code_check.h"

#include <span>

namespace UbrelMobile {
namespace {

// Details cut from a code are 20 bits wide, 0 to 1048575, so -1 cannot coincide with one.
constexpr int32_t AnyDetail = -1;

/// The first rule that matches holds.
struct ModuleRule {
  int32_t Module;
  int32_t Detail;
  error_type Type;
};

// The catch-all for the version action must stay below its specific rules: detail 15 gives
// `error_type_cur_version_not_support_update`, while 18 falls through to `error_type_network`.
// Placed first, it would hide them.
constexpr ModuleRule FerrowRules[] = {
    {second_module_ferrow_version_action, 15, error_type_cur_version_not_support_update},
    {second_module_ferrow_version_action, 16, error_type_cur_version_not_support_update},
    {second_module_ferrow_version_action, 17, error_type_cur_version_not_support_update},
    {second_module_ferrow_version_action, 22, error_type_cur_version_not_support_update},
    {second_module_ferrow_version_action, AnyDetail, error_type_network},
    {second_module_ferrow_diffupdate_action, 4, error_type_other_system_error},
    {second_module_ferrow_diffupdate_action, 4006, error_type_cur_net_not_support_update},
    {second_module_ferrow_fullupdate_action, AnyDetail, error_type_can_not_sure},
    {second_module_ferrow_apkupdate_action, 7, error_type_cur_net_not_support_update},
    {second_module_ferrow_apkupdate_action, 14, error_type_cur_net_not_support_update},
    {second_module_ferrow_apkupdate_action, 15, error_type_cur_net_not_support_update},
};

// No catch-all here: an init failure with detail 47 is a timeout, but one with 15 matches nothing
// and becomes `error_type_other_error`.
constexpr ModuleRule SkarnRules[] = {
    {second_module_skarn_init, 12, error_type_other_system_error},
    {second_module_skarn_init, 13, error_type_other_system_error},
    {second_module_skarn_init, 14, error_type_other_system_error},
    {second_module_skarn_init, 47, error_type_net_timeout},
    {second_module_skarn_equff_wrapper, 4, error_type_other_system_error},
    {second_module_skarn_restore, 2, error_type_other_system_error},
    {second_module_skarn_restore, 7, error_type_other_system_error},
    {second_module_skarn_restore, 8, error_type_other_system_error},
};

error_type ModuleErrorType(std::span<const ModuleRule> rules, int32_t module, int32_t detail) {
  for (const ModuleRule& rule : rules) {
    if (rule.Module == module && (rule.Detail == detail || rule.Detail == AnyDetail)) return rule.Type;
  }
  return error_type_other_error;
}

// There is no case for success: zero, like other unlisted numbers, gives
// `error_type_other_system_error`.
error_type SystemErrorType(int32_t number) {
  // The disk-full numbers of POSIX and of Windows.
  const bool isDiskFull = number == 28 || number == 39 || number == 112;
  return isDiskFull ? error_type_device_hasno_space : error_type_other_system_error;
}

}  // namespace

ErrorCodeInfo UbrelMobileErrorCodeCheck::CheckUbrelErrorCode(int32_t nErrorCode) {
  // Stored first because the getters read this member; otherwise they would decode the previous
  // code. For example, 0x04B0000F holds detail 15, inside type 3, first module 1 and second module
  // 1.
  m_nLastCheckErrorCode = nErrorCode;
  const int32_t detail = GetRealErrorCode();
  // `m_bCheckOk` is true for whatever code comes in; it does not say that the code means success.
  ErrorCodeInfo info{.m_bCheckOk = true,
                     .m_nErrorType = error_type_other_error,
                     .m_nFirstModule = GetFirstModuleType(),
                     .m_nSecondModule = GetSecondModuleType(),
                     .m_nInsideErrorType = GetErrorCodeType(),
                     .m_nErrorCodeDetail = detail,
                     .m_nErrorCode = detail,
                     .m_nLastCheckError = nErrorCode};

  switch (info.m_nInsideErrorType) {
    case error_type_inside_download_error:
    case error_type_inside_other_engine_down_error: {
      // The detail of a download failure is packed again: 0x1001C is kind 1 in the upper four bits
      // and number 28 in the lower sixteen.
      const DownloadErrorKind kind{GetDownloadErrorType(detail)};
      if (kind == DownloadErrorKind::Timeout) {
        info.m_nErrorType = error_type_net_timeout;
        // Leaves before the number is split off, so a timeout reports the whole detail.
        break;
      }
      // The storage check needs the bare number: 28 means a full disk, whereas the undivided
      // 0x1001C (65564) would not match. Kinds without a branch below keep
      // `error_type_other_error` but still report this number.
      info.m_nErrorCode = GetReadDownloadErrorCode(detail);
      if (kind == DownloadErrorKind::Network) info.m_nErrorType = error_type_network;
      if (kind == DownloadErrorKind::Storage) info.m_nErrorType = SystemErrorType(info.m_nErrorCode);
      break;
    }
    case error_type_inside_system_error:
    // Here the detail is the system's number itself, with no kind to strip.
    case error_type_inside_quff_error: info.m_nErrorType = SystemErrorType(detail); break;
    case error_type_inside_module_error:
      // Second-module numbers are looked up in the table of their first module; other first
      // modules keep the default type.
      if (info.m_nFirstModule == first_module_version) {
        info.m_nErrorType = GetSecondModuleNoticeErrorType_Ferrow(info.m_nSecondModule, detail);
      } else if (info.m_nFirstModule == first_module_skarn) {
        info.m_nErrorType = GetSecondModuleNoticeErrorType_Skarn(info.m_nSecondModule, detail);
      }
      break;
  }
  return info;
}

error_type UbrelMobileErrorCodeCheck::GetSecondModuleNoticeErrorType_Skarn(int32_t secondModule, int32_t errorcode) {
  return ModuleErrorType(SkarnRules, secondModule, errorcode);
}

error_type UbrelMobileErrorCodeCheck::GetSecondModuleNoticeErrorType_Ferrow(int32_t secondModule, int32_t errorcode) {
  return ModuleErrorType(FerrowRules, secondModule, errorcode);
}

}  // namespace UbrelMobile
