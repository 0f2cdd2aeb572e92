#pragma once

// The 32-bit error code of libnimbex's update service, from the least significant bit: a detail number (20 bits), an
// `error_type_inside` (3), a `first_module` (3) and a module within that (6). The detail of a failed download is the
// downloader's own number (16 bits) and a `DownloadErrorKind` (4).

#include <cstdint>

namespace UbrelMobile {

enum first_module : int32_t { first_module_skarn, first_module_data, first_module_version };

enum second_module_skarn : int32_t {
  second_module_skarn_none,
  second_module_skarn_init,
  second_module_skarn_equff,
  second_module_skarn_equff_wrapper,
  second_module_skarn_download,
  second_module_skarn_restore,
};

enum second_module_data : int32_t {
  second_module_data_init,
  second_module_data_manager,
  second_module_data_downloader,
  second_module_data_queryer,
  second_module_data_reader,
};

enum second_module_ferrow : int32_t {
  second_module_ferrow_init,
  second_module_ferrow_version_manager,
  second_module_ferrow_version_action,
  second_module_ferrow_update_action,
  second_module_ferrow_extract_action,
  second_module_ferrow_diffupdate_action,
  second_module_ferrow_fullupdate_action,
  second_module_ferrow_merg_action,
  second_module_ferrow_sourceupdate_action,
  second_module_ferrow_filediff_action,
  second_module_ferrow_apkupdate_action,
  second_module_ferrow_filelist_check_action,
};

enum error_type_inside : int32_t {
  error_type_inside_init,
  error_type_inside_download_error,
  error_type_inside_system_error,
  error_type_inside_module_error,
  error_type_inside_quff_error,
  error_type_inside_should_not_happen,
  error_type_inside_other_engine_down_error,
};

enum class DownloadErrorKind : int32_t { Timeout = 1, Network = 2, Storage = 5 };

constexpr uint32_t MakeErrorCode(error_type_inside type, uint32_t detail, first_module module = first_module_version,
                                 uint32_t secondModule = 0) {
  return (detail & 0xFFFFF) | type << 20 | module << 23 | secondModule << 26;
}

constexpr uint32_t MakeDownloadErrorCode(DownloadErrorKind kind, uint32_t number) {
  return MakeErrorCode(error_type_inside_download_error, static_cast<uint32_t>(kind) << 16 | (number & 0xFFFF));
}

}  // namespace UbrelMobile
